#include "grilleStations.h"

#include <algorithm>

namespace plako {

int GrilleStations::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_cellules.size());
}

int GrilleStations::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColonnesGrille;
}

QVariant GrilleStations::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return Texte(index.row(), index.column());
}

QVariant GrilleStations::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColonnesGrille)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return RangeeEntete(0).at(section) + QLatin1Char('\n') + RangeeEntete(1).at(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void GrilleStations::Remplir(const std::vector<TStationGPS> &tableau, const Precisions &precisions,
                             bool incertitudes, const Separateurs &seps)
{
    beginResetModel();
    m_rangeesParStation = incertitudes ? 2 : 1;
    m_cellules.clear();
    m_cellules.reserve(static_cast<qsizetype>(tableau.size()) * m_rangeesParStation);
    for (std::size_t k = 0; k < tableau.size(); ++k)
        m_cellules.append(RangeesStation(tableau[k], static_cast<int>(k), precisions, incertitudes, seps));
    endResetModel();
}

void GrilleStations::Vider()
{
    beginResetModel();
    m_cellules.clear();
    endResetModel();
}

int GrilleStations::PremiereRangee(int rangee) const
{
    if (rangee < 0 || rangee >= m_cellules.size())
        return -1;
    return rangee - rangee % m_rangeesParStation;
}

int GrilleStations::IndiceStation(int rangee) const
{
    const int premiere = PremiereRangee(rangee);
    if (premiere < 0)
        return -1;
    bool ok = false;
    const int k = m_cellules[premiere].at(ColonneIndice).toInt(&ok);
    return ok ? k : -1;
}

QString GrilleStations::Texte(int rangee, int colonne) const
{
    if (rangee < 0 || rangee >= m_cellules.size() || colonne < 0 || colonne >= ColonnesGrille)
        return {};
    return m_cellules[rangee].at(colonne);
}

void GrilleStations::Cocher(int rangee, bool coche)
{
    const int premiere = PremiereRangee(rangee);
    if (premiere < 0)
        return;
    m_cellules[premiere][ColonneCoche] = coche ? QStringLiteral("X") : QString();
    const QModelIndex i = index(premiere, ColonneCoche);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void GrilleStations::CocherTout(bool coche)
{
    for (int r = 0; r < m_cellules.size(); r += m_rangeesParStation)
        m_cellules[r][ColonneCoche] = coche ? QStringLiteral("X") : QString();
    if (!m_cellules.isEmpty())
        emit dataChanged(index(0, ColonneCoche), index(rowCount() - 1, ColonneCoche),
                         {Qt::DisplayRole});
}

QList<QStringList> GrilleStations::RangeesCopie(int premiere, int derniere) const
{
    QList<QStringList> rangees{RangeeEntete(0), RangeeEntete(1)};
    premiere = std::max(premiere, 0);
    derniere = std::min<int>(derniere, static_cast<int>(m_cellules.size()) - 1);
    for (int r = premiere; r <= derniere; ++r)
        rangees.append(m_cellules[r]);
    return rangees;
}

} // namespace plako
