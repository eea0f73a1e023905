#pragma once
// Feature of the map: the earthquake and volcano catalogues. Loading and saving their files, the
// "Affichage" items of their layers, the volcano under the cursor and the volcano search window.
#include <QObject>

class QAction;
class QLabel;

namespace plako {

class ContexteCarte;
class TRecherche_Volc;

class ModuleCatalogues : public QObject {
    Q_OBJECT
public:
    explicit ModuleCatalogues(ContexteCarte &contexte);

    // Load a catalogue file (binary or text export) and show its layer; false after an error box.
    bool ChargerSeismes(const QString &fichier);
    bool ChargerVolcans(const QString &fichier);
    // Size the layer to the picture if needed, draw the catalogue and show it.
    void AfficherSeismes();
    void AfficherVolcans();
    // The volcano search window, made the first time it is needed.
    TRecherche_Volc *RechercheVolcan();

public slots:
    void OuvrirunfichierSismes1Click();
    void Enregistrerlefichierdesismes1Click();
    void Ouvrirunfichierdevolcans1Click();
    void Enregistrerunfichierdevolcans1Click();
    void Seismes1Click();
    void Volcans1Click();
    void RechercherunvolcanClick();
    void RechercherVolcan();

private:
    void CreerEtiquettes();
    void LectureVolcan();
    void DessinerCoucheSeismes();
    void DessinerCoucheVolcans();
    void Redessiner();

    ContexteCarte &m_contexte;
    TRecherche_Volc *m_rechercheVolc = nullptr;
    QAction *m_seismes1 = nullptr;
    QAction *m_volcans1 = nullptr;
    QAction *m_rechercherunvolcan = nullptr;
    QLabel *m_etiquettes[5] = {};   // "Volcan :", name, altitude, type, last activity
    QLabel *m_noteLecture = nullptr;
};

} // namespace plako
