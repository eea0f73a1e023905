#pragma once
// The editor's list of entries, shown by two grids side by side: file and automatic flag in one,
// caption in the other. Every row is one entry; the list starts with 10 empty rows.
#include "fichierAide.h"

#include <QAbstractTableModel>

namespace plako {

class ListeAide : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonne { ColFichier, ColAuto, ColNom, NombreColonnes };
    static constexpr int LignesMinimum = 10;

    explicit ListeAide(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &valeur, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QVector<EntreeAide> &Entrees() const { return m_entrees; }

    // One more empty row at the end.
    void AjouterLigne();
    // An empty row at r, the rows from r down one lower.
    void InsererLigne(int r);
    // Row r removed, the rows below move up; the list keeps at least 10 rows (an empty one comes
    // at the end when it had 10).
    void EffacerLigne(int r);
    // The rows below r move up and the last row becomes empty: the number of rows stays.
    void SupprimerLigne(int r);
    // Every row empty, the number of rows kept.
    void ToutEffacer();
    void BasculerAuto(int r);
    void DefinirFichier(int r, const QString &fichier);
    // The entries of a set into the rows from the first on; one more row follows the last entry
    // when the list ends there. Rows below keep what they held.
    void Charger(const QVector<EntreeAide> &entrees);

    // False after a change of a file, a caption, a flag or a removal; true at start and after the
    // set was read or written.
    bool Enregistre() const { return m_enregistre; }
    void MarquerEnregistre() { m_enregistre = true; }

private:
    bool Valide(int r) const { return r >= 0 && r < m_entrees.size(); }
    void LigneChangee(int r);

    QVector<EntreeAide> m_entrees;
    bool m_enregistre = true;
};

} // namespace plako
