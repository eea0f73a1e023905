#include "listeAide.h"

namespace plako {

ListeAide::ListeAide(QObject *parent)
    : QAbstractTableModel(parent), m_entrees(LignesMinimum)
{
}

int ListeAide::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entrees.size());
}

int ListeAide::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NombreColonnes;
}

QVariant ListeAide::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !Valide(index.row()))
        return {};
    const EntreeAide &e = m_entrees[index.row()];
    if (role == Qt::ToolTipRole && index.column() == ColFichier && !e.fichier.isEmpty())
        return e.fichier;   // a long name does not fit its column
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
        case ColFichier: return e.fichier;
        case ColAuto: return e.automatique ? QStringLiteral("OUI") : QStringLiteral("NON");
        case ColNom: return e.legende;
        default: return {};
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == ColAuto)
        return int(Qt::AlignCenter);
    return {};
}

bool ListeAide::setData(const QModelIndex &index, const QVariant &valeur, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != ColNom || !Valide(index.row()))
        return false;
    const QString legende = valeur.toString();
    if (m_entrees[index.row()].legende == legende)
        return true;
    m_entrees[index.row()].legende = legende;
    LigneChangee(index.row());
    return true;
}

Qt::ItemFlags ListeAide::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == ColNom ? f | Qt::ItemIsEditable : f;
}

QVariant ListeAide::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColFichier: return QStringLiteral(" Fichier à appeler");
    case ColAuto: return QStringLiteral("  auto");
    case ColNom: return QStringLiteral("  Nom");
    default: return {};
    }
}

void ListeAide::AjouterLigne()
{
    InsererLigne(int(m_entrees.size()));
}

void ListeAide::InsererLigne(int r)
{
    if (r < 0 || r > m_entrees.size())
        return;
    beginInsertRows(QModelIndex(), r, r);
    m_entrees.insert(r, EntreeAide());
    endInsertRows();
}

void ListeAide::EffacerLigne(int r)
{
    if (!Valide(r))
        return;
    beginRemoveRows(QModelIndex(), r, r);
    m_entrees.remove(r);
    endRemoveRows();
    m_enregistre = false;
    if (m_entrees.size() < LignesMinimum)
        AjouterLigne();
}

void ListeAide::SupprimerLigne(int r)
{
    if (!Valide(r))
        return;
    m_entrees.remove(r);
    m_entrees.append(EntreeAide());
    m_enregistre = false;
    emit dataChanged(index(r, 0), index(int(m_entrees.size()) - 1, NombreColonnes - 1));
}

void ListeAide::ToutEffacer()
{
    m_entrees.fill(EntreeAide());
    emit dataChanged(index(0, 0), index(int(m_entrees.size()) - 1, NombreColonnes - 1));
}

void ListeAide::BasculerAuto(int r)
{
    if (!Valide(r))
        return;
    m_entrees[r].automatique = !m_entrees[r].automatique;
    LigneChangee(r);
}

void ListeAide::DefinirFichier(int r, const QString &fichier)
{
    if (!Valide(r))
        return;
    m_entrees[r].fichier = fichier;
    LigneChangee(r);
}

void ListeAide::Charger(const QVector<EntreeAide> &entrees)
{
    for (qsizetype i = 0; i < entrees.size(); ++i) {
        m_entrees[i] = entrees[i];
        emit dataChanged(index(int(i), 0), index(int(i), NombreColonnes - 1));
        if (i + 1 == m_entrees.size())
            AjouterLigne();
    }
    m_enregistre = true;
}

void ListeAide::LigneChangee(int r)
{
    m_enregistre = false;
    emit dataChanged(index(r, 0), index(r, NombreColonnes - 1));
}

} // namespace plako
