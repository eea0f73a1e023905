#pragma once
// The cells of the station grid as an item model: the two header rows are the model's column
// headers (one line each, joined by a line break), the data rows are the stations, one or two
// rows each. The grid shows what the last Remplir wrote, whatever happens to the list since.
#include "triStations.h"

#include <QAbstractTableModel>

namespace plako {

class GrilleStations : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Rewrites every data row from the list; `incertitudes`: two rows per station.
    void Remplir(const std::vector<TStationGPS> &tableau, const Precisions &precisions,
                 bool incertitudes, const Separateurs &seps);
    // Only the header rows.
    void Vider();

    int RangeesParStation() const { return m_rangeesParStation; }
    int NombreStations() const { return static_cast<int>(m_cellules.size()) / m_rangeesParStation; }
    // The model row of a station's first row, from any of its rows (-1 outside the grid).
    int PremiereRangee(int rangee) const;
    // The entry of the list that a row shows, read from the hidden column (-1 outside the grid).
    int IndiceStation(int rangee) const;

    QString Texte(int rangee, int colonne) const;
    // Writes "X" or nothing into the tick column of a station's first row.
    void Cocher(int rangee, bool coche);
    // "X" or nothing in the tick column of every station's first row.
    void CocherTout(bool coche);

    // The rows of the copies: the two header rows, then data rows [premiere, derniere].
    QList<QStringList> RangeesCopie(int premiere, int derniere) const;

private:
    QList<QStringList> m_cellules;
    int m_rangeesParStation = 1;
};

} // namespace plako
