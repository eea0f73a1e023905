#pragma once
// Window of the two orientation exercises: the direction of a station's yearly displacement
// ("absolu") or of its displacement relative to a reference station held fixed ("relatif").
// Each keeps its own question number, score and help flag in the one window.
#include "enregistrements.h"
#include "notation.h"
#include "parametres.h"

#include <QWidget>

#include <vector>

class QFrame;
class QLabel;
class QRadioButton;

namespace plako {

enum class GenreOrientation { Absolu, Relatif };

// The 65 x 65 box showing the arrow of the direction chosen.
class TTraceVecteur : public QWidget {
public:
    explicit TTraceVecteur(QWidget *parent = nullptr);
    void DefinirDirection(int direction);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_direction = -1;   // none drawn yet
};

class Tvecteur : public QWidget {
    Q_OBJECT
public:
    // `exemples` outlive the window; the relative exercise needs two different codes among them.
    Tvecteur(const std::vector<TStationGPS> &exemples, const Separateurs &seps, QWidget *parent = nullptr);

    // Opening from the menu: nothing once that exercise is done, otherwise the window laid out for
    // it, a new example and the window shown.
    void Ouvrir(GenreOrientation genre);
    const EtatExercice &Etat(GenreOrientation genre) const { return m_etats[int(genre)]; }
    // The displacement to judge: the station's, or the station's minus the reference's.
    double VecteurNord() const;
    double VecteurEst() const;

    void NouvelleQuestion();
    void DirectionClick(int direction);
    void BOKClick();
    void AideClick();

private:
    const std::vector<TStationGPS> &m_exemples;
    Separateurs m_seps;
    GenreOrientation m_genre = GenreOrientation::Absolu;
    EtatExercice m_etats[2];
    std::size_t m_station = 0;
    std::size_t m_reference = 0;
    int m_reponse = Direction::Nord;
    TTraceVecteur *m_trVect;
    QLabel *m_codestation;
    QLabel *m_dlat;
    QLabel *m_dlon;
    QLabel *m_numero;
    QFrame *m_panneauReference;
    QLabel *m_codestationR;
    QLabel *m_dlatR;
    QLabel *m_dlonR;
    QLabel *m_etiInstrO;
    QLabel *m_etiInstrdif;
    QFrame *m_panaide;
    QLabel *m_labeldiff;
    QLabel *m_paNote;
};

} // namespace plako
