#pragma once
// Feature of the map: the drawing sheet. It is made at the first copy of the map or of a section
// document sent to it and lives as long as the map; "Fenêtre  de Dessin" shows it again once it
// exists.
#include <QObject>

class QImage;

namespace plako {

class ContexteCarte;
class TBitmapSIG;
class TFeuilleDessin;

class ModuleFeuille : public QObject {
    Q_OBJECT
public:
    explicit ModuleFeuille(ContexteCarte &contexte);

    // The sheet, made on first use.
    TFeuilleDessin *Feuille();
    bool FeuilleCreee() const { return m_feuille != nullptr; }

public slots:
    void FentredeDessin1Click();

private:
    void RecevoirImage(const QImage &image);
    void RecevoirDocument(const TBitmapSIG &document, int largeur, int hauteur);

    ContexteCarte &m_contexte;
    TFeuilleDessin *m_feuille = nullptr;
};

} // namespace plako
