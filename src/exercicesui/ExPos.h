#pragma once
// Window "Exercice : Position des stations GPS": three stations to place in the 20-degree squares
// of a world picture.
#include "enregistrements.h"
#include "notation.h"
#include "parametres.h"

#include <QWidget>

#include <vector>

class QFrame;
class QLabel;

namespace plako {

class TPosvecteur : public QWidget {
    Q_OBJECT
public:
    // `exemples` (at least one) outlive the window; `planisphere` is scaled to 540 x 270.
    TPosvecteur(const std::vector<TStationGPS> &exemples, const QImage &planisphere, const Separateurs &seps,
                QWidget *parent = nullptr);

    // Opening from the menu: nothing once done, otherwise a new example and the window shown.
    void Ouvrir();
    const TStationGPS &Station() const { return m_exemples[m_station]; }

    void NouvelleQuestion();
    void BOKClick();
    void AideClick();

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    const std::vector<TStationGPS> &m_exemples;
    Separateurs m_seps;
    EtatExercice m_etat;
    std::size_t m_station = 0;
    int m_reponse = 0;
    QLabel *m_planis;
    QFrame *m_marque;
    QFrame *m_bMarque;
    QFrame *m_panaide;
    QLabel *m_codestation;
    QLabel *m_dlat;
    QLabel *m_dlon;
    QLabel *m_numero;
    QLabel *m_paNote;
};

} // namespace plako
