#pragma once
// Feature of the map: the "&Aide" menu and the lesson sets. "Charger un fichier de
// configuration" reads a ".pkc" set and adds one entry a line to the menu, opening at once the
// automatic ones; an entry's check mark shows that its file was opened. Landmark, station and
// earthquake files go onto the map through their features; any other document opens with the
// desktop's program for it. "&Fichier d'aide" opens the help pages, "Vider la mémoire" frees the
// catalogues and pictures of the layers that are not shown.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QAction;

namespace plako {

class ContexteCarte;

class ModuleAide : public QObject {
    Q_OBJECT
public:
    explicit ModuleAide(ContexteCarte &contexte);

    // Replaces the entries of the previous set with those of `fichier`. A set that cannot be read
    // changes nothing; an automatic entry that fails to load ends the reading there. Entries whose
    // file lies outside the set's folder are never opened: they are named in one message, and
    // clicking one says why it does not open. The menu takes the first EntreesMax entries; a
    // longer file (not a lesson, or not one a menu can show) is cut there, with a message.
    void ChargerConfiguration(const QString &fichier);
    static constexpr int EntreesMax = 1000;
    // Opens an entry's file by its extension; false when a landmark or catalogue file failed.
    bool OuvrirEntree(const QString &fichier);
    // The full names of the entries of the last set, in menu order (empty for a refused entry).
    const QStringList &ListeFichiersAide() const { return m_listeFichiersAide; }
    const QVector<QAction *> &EntreesAide() const { return m_entrees; }

public slots:
    void Chargerunichierdeconfiguration1Click();
    void EntreeAideClick();
    void Fichierdaide1Click();
    void Viderlammoire1Click();

private:
    ContexteCarte &m_contexte;
    QAction *m_N14 = nullptr;
    QStringList m_listeFichiersAide;
    QVector<QAction *> m_entrees;
};

} // namespace plako
