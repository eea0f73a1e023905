#include "Teste_vect.h"

#include "exemplesGPS.h"
#include "format.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace plako {

TTraceVecteur::TTraceVecteur(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TrVect"));
    setFixedSize(65, 65);
    setAccessibleName(QStringLiteral("Direction choisie"));
}

void TTraceVecteur::DefinirDirection(int direction)
{
    m_direction = direction;
    setAccessibleDescription(direction < 0 ? QString() : TexteDirection(direction).trimmed());
    update();
}

void TTraceVecteur::paintEvent(QPaintEvent *)
{
    if (m_direction < 0)
        return;
    QPainter peintre(this);
    peintre.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const Fleche f = FlecheDirection(m_direction);
    peintre.drawLine(CentreFleche, f.pointe);
    for (const QPoint &bout : f.tete)
        peintre.drawLine(f.pointe, bout);
}

Tvecteur::Tvecteur(const std::vector<TStationGPS> &exemples, const Separateurs &seps, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_exemples(exemples)
    , m_seps(seps)
{
    setObjectName(QStringLiteral("vecteur"));
    auto *colonne = new QVBoxLayout(this);
    auto label = [](const QString &nom, const QString &texte) {
        auto *l = new QLabel(texte);
        l->setObjectName(nom);
        return l;
    };

    m_etiInstrO = label(QStringLiteral("Eti_instrO"),
                        QStringLiteral("Choisir l'orientation du vecteur de déplacement annuel de la station."));
    m_etiInstrdif = label(QStringLiteral("Eti_instrdif"),
                          QStringLiteral("Choisir l'orientation du vecteur de déplacement de la station 1 "
                                         "par rapport à la station de référence supposée fixe."));
    for (QLabel *l : {m_etiInstrO, m_etiInstrdif}) {
        l->setWordWrap(true);
        colonne->addWidget(l);
    }

    auto *test = new QFrame;
    test->setObjectName(QStringLiteral("TestVect"));
    test->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *grilleTest = new QGridLayout(test);
    m_trVect = new TTraceVecteur;
    grilleTest->addWidget(m_trVect, 1, 1, Qt::AlignCenter);
    auto *groupe = new QButtonGroup(this);
    // Round the box, each button on the side of its direction.
    const struct {
        const char *texte;
        int ligne, col;
    } boutons[NombreDirections] = {{"Nord", 0, 1}, {"N-E", 0, 2}, {"Est", 1, 2}, {"S-E", 2, 2},
                                   {"Sud", 2, 1},  {"S-O", 2, 0}, {"Ouest", 1, 0}, {"N-O", 0, 0}};
    for (int d = 0; d < NombreDirections; ++d) {
        auto *b = new QRadioButton(QString::fromUtf8(boutons[d].texte));
        b->setObjectName(QStringLiteral("Direction%1").arg(d));
        groupe->addButton(b, d);
        grilleTest->addWidget(b, boutons[d].ligne, boutons[d].col, Qt::AlignCenter);
    }
    connect(groupe, &QButtonGroup::idClicked, this, &Tvecteur::DirectionClick);
    colonne->addWidget(test, 0, Qt::AlignHCenter);

    m_numero = label(QStringLiteral("numero"), QStringLiteral("1"));
    QFont gras = m_numero->font();
    gras.setBold(true);
    gras.setPointSizeF(gras.pointSizeF() * 1.5);
    m_numero->setFont(gras);
    m_codestation = label(QStringLiteral("codestation"), QStringLiteral("Station :"));
    m_dlat = label(QStringLiteral("dlat"), QStringLiteral("Déplacement annuel en latitude :"));
    m_dlon = label(QStringLiteral("dlon"), QStringLiteral("Déplacement annuel en longitude :"));
    auto *station = new QGridLayout;
    station->addWidget(m_numero, 0, 0, 3, 1);
    station->addWidget(m_codestation, 0, 1);
    station->addWidget(m_dlat, 1, 1);
    station->addWidget(m_dlon, 2, 1);
    colonne->addLayout(station);

    m_panneauReference = new QFrame;
    m_panneauReference->setObjectName(QStringLiteral("PanReference"));
    m_panneauReference->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *reference = new QVBoxLayout(m_panneauReference);
    m_codestationR = label(QStringLiteral("CodestationR"), QStringLiteral("Station de référence supposée fixe :"));
    m_dlatR = label(QStringLiteral("DlatR"), QStringLiteral("Déplacement annuel en latitude :"));
    m_dlonR = label(QStringLiteral("DlonR"), QStringLiteral("Déplacement annuel en longitude :"));
    for (QLabel *l : {m_codestationR, m_dlatR, m_dlonR})
        reference->addWidget(l);
    colonne->addWidget(m_panneauReference);

    m_panaide = new QFrame;
    m_panaide->setObjectName(QStringLiteral("Panaide"));
    m_panaide->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *aide = new QGridLayout(m_panaide);
    auto *axes = label(QStringLiteral("Axes"),
                       QStringLiteral("Un déplacement en latitude positif va vers le nord, négatif vers le sud.\n"
                                      "Un déplacement en longitude positif va vers l'est, négatif vers l'ouest."));
    axes->setWordWrap(true);
    aide->addWidget(axes, 0, 0);
    m_labeldiff = label(QStringLiteral("Labeldiff"),
                        QStringLiteral("Le vecteur de déplacement relatif est la différence des deux vecteurs : "
                                       "déplacement de la station 1 moins déplacement de la station de référence, "
                                       "en latitude comme en longitude."));
    m_labeldiff->setWordWrap(true);
    aide->addWidget(m_labeldiff, 1, 0);
    auto *fermer = new QPushButton(QStringLiteral("X"));
    fermer->setObjectName(QStringLiteral("FermerAide"));
    fermer->setFixedWidth(fermer->sizeHint().height());
    aide->addWidget(fermer, 0, 1, Qt::AlignTop);
    connect(fermer, &QPushButton::clicked, m_panaide, &QWidget::hide);
    m_panaide->hide();
    colonne->addWidget(m_panaide);

    auto *bas = new QHBoxLayout;
    bas->addWidget(label(QStringLiteral("Valider"), QStringLiteral("Valider la réponse")));
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("BOK"));
    bas->addWidget(ok);
    bas->addStretch();
    auto *boutonAide = new QPushButton(QStringLiteral("Aide"));
    boutonAide->setObjectName(QStringLiteral("BAide"));
    bas->addWidget(boutonAide);
    m_paNote = label(QStringLiteral("PaNote"), QStringLiteral("0/0"));
    m_paNote->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_paNote->setMinimumWidth(m_paNote->fontMetrics().horizontalAdvance(QStringLiteral("-88/88")) + 8);
    m_paNote->setAlignment(Qt::AlignCenter);
    bas->addWidget(m_paNote);
    colonne->addLayout(bas);
    connect(ok, &QPushButton::clicked, this, &Tvecteur::BOKClick);
    connect(boutonAide, &QPushButton::clicked, this, &Tvecteur::AideClick);
    colonne->setSizeConstraint(QLayout::SetFixedSize);
}

void Tvecteur::Ouvrir(GenreOrientation genre)
{
    if (m_etats[int(genre)].fait)
        return;
    m_genre = genre;
    const bool relatif = genre == GenreOrientation::Relatif;
    setWindowTitle(relatif ? QStringLiteral("Exercice : orientation des vecteurs de déplacement relatif")
                           : QStringLiteral("Exercice : orientation des vecteurs de déplacement"));
    m_etiInstrO->setVisible(!relatif);
    m_etiInstrdif->setVisible(relatif);
    m_labeldiff->setVisible(relatif);
    m_panneauReference->setVisible(relatif);
    m_paNote->setText(QStringLiteral("0/0"));
    NouvelleQuestion();
    show();
    raise();
    activateWindow();
}

double Tvecteur::VecteurNord() const
{
    const double n = m_exemples[m_station].VitLatitude;
    return m_genre == GenreOrientation::Relatif ? n - m_exemples[m_reference].VitLatitude : n;
}

double Tvecteur::VecteurEst() const
{
    const double e = m_exemples[m_station].VitLongitude;
    return m_genre == GenreOrientation::Relatif ? e - m_exemples[m_reference].VitLongitude : e;
}

void Tvecteur::NouvelleQuestion()
{
    QRandomGenerator &hasard = *QRandomGenerator::global();
    m_station = TirerExemple(m_exemples.size(), hasard);
    const bool relatif = m_genre == GenreOrientation::Relatif;
    if (relatif) {
        // The exercise opens only when the examples hold two different codes.
        m_reference = TirerReference(m_exemples, m_station, hasard).value_or(m_station);
        const TStationGPS &r = m_exemples[m_reference];
        m_codestationR->setText(QStringLiteral("Station de référence supposée fixe : ") + r.Code);
        m_dlatR->setText(QStringLiteral("Déplacement annuel en latitude : ") + FormatGeneral(r.VitLatitude, 4, m_seps));
        m_dlonR->setText(QStringLiteral("Déplacement annuel en longitude : ") + FormatGeneral(r.VitLongitude, 4, m_seps));
    }
    const TStationGPS &s = m_exemples[m_station];
    m_numero->setText(QString::number(Etat(m_genre).question));
    m_codestation->setText((relatif ? QStringLiteral("Station 1 : ") : QStringLiteral("Station : ")) + s.Code);
    m_dlat->setText(QStringLiteral("Déplacement annuel en latitude : ") + FormatGeneral(s.VitLatitude, 4, m_seps));
    m_dlon->setText(QStringLiteral("Déplacement annuel en longitude : ") + FormatGeneral(s.VitLongitude, 4, m_seps));
}

void Tvecteur::DirectionClick(int direction)
{
    m_reponse = direction;
    m_trVect->DefinirDirection(direction);
}

void Tvecteur::BOKClick()
{
    m_panaide->hide();
    const Orientation attendue = OrientationVecteur(VecteurNord(), VecteurEst());
    EtatExercice &etat = m_etats[int(m_genre)];
    const bool juste = attendue.Accepte(m_reponse);
    const bool fin = etat.Repondre(juste);
    m_paNote->setText(etat.Note());
    if (juste)
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Bravo !  Note : ") + m_paNote->text());
    else
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Erreur ! (la bonne réponse était %1). Note : %2")
                                  .arg(attendue.texte, m_paNote->text()));
    if (fin) {
        close();
        return;
    }
    NouvelleQuestion();
}

void Tvecteur::AideClick()
{
    m_panaide->show();
    m_etats[int(m_genre)].DemanderAide();
}

} // namespace plako
