#pragma once
// Feature of the map: its copies and its picture file. "Edition" › "&Copier" puts the map picture,
// or the delimited zone without its rectangle, on the clipboard or sends it to the drawing sheet,
// over the black-and-white background when "Copie avec fond N/B" is checked; "Enregistrer l'image
// sous..." writes the map picture as it is shown.
#include <QObject>

class QImage;
class QAction;

namespace plako {

class ContexteCarte;

class ModuleCopies : public QObject {
    Q_OBJECT
public:
    explicit ModuleCopies(ContexteCarte &contexte);

public slots:
    void Couleur1Click();
    void CopierVerslafeuillededessin1Click();
    void Copierlapartiedlimiteverslepressepapier1Click();
    void Copierlapartiedlimiteverslafeuillededessin1Click();
    void Enregistrerlimagesous1Click();

private:
    enum class Destination { PressePapier, Feuille };
    void CopierCarte(Destination destination);
    void CopierZone(Destination destination);
    void Livrer(const QImage &image, Destination destination);

    ContexteCarte &m_contexte;
    QAction *m_fondNB = nullptr;   // "Copie avec fond N/B"
};

} // namespace plako
