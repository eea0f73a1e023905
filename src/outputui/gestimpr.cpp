#include "gestimpr.h"

#include "boitesMessages.h"
#include "champsFormulaire.h"
#include "dossiersDonnees.h"
#include "impressionCopies.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace plako {

namespace {

// What the user chose at the last print of the run: every window prints through the same choices.
struct ChoixImpression {
    MiseEnPage mise;
    QString imprimante;   // empty: the system's default printer
    QString fichierPDF;
    bool paysage = false;
    bool gris = false;
    int pages = 1;
};

ChoixImpression &Choix()
{
    static ChoixImpression choix;
    return choix;
}

QSpinBox *Champ(const QString &nom, int mini, int maxi)
{
    auto *champ = new QSpinBox;
    champ->setObjectName(nom);
    champ->setRange(mini, maxi);
    return champ;
}

QButtonGroup *Choix2(QGroupBox *boite, const QString &nom0, const QString &texte0, const QString &nom1,
                     const QString &texte1)
{
    auto *groupe = new QButtonGroup(boite);
    auto *l = new QVBoxLayout(boite);
    int id = 0;
    for (const auto &[nom, texte] : {std::pair{nom0, texte0}, std::pair{nom1, texte1}}) {
        auto *radio = new QRadioButton(texte);
        radio->setObjectName(nom);
        groupe->addButton(radio, id++);
        l->addWidget(radio);
    }
    return groupe;
}

} // namespace

bool ImprimerImage(QWidget *parent, const QImage &image, double proportion)
{
    Tgestimp dialogue(parent);
    dialogue.DefinirImage(image, proportion);
    return dialogue.exec() == QDialog::Accepted;
}

QString Tgestimp::EntreePDF()
{
    return QStringLiteral("Fichier PDF");
}

Tgestimp::Tgestimp(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("gestimp"));
    setWindowTitle(QStringLiteral("Choix de l'impression"));
    Construire();

    const ChoixImpression &c = Choix();
    m_mise = c.mise;
    const QString imprimante = c.imprimante.isEmpty() ? QPrinterInfo::defaultPrinterName() : c.imprimante;
    const int i = m_imprimante->findText(imprimante);
    m_imprimante->setCurrentIndex(i >= 0 ? i : 0);
    m_fichierPDF->setText(c.fichierPDF);
    m_orientation->button(c.paysage ? 1 : 0)->setChecked(true);
    m_couleur->button(c.gris ? 1 : 0)->setChecked(true);
    m_nombrecopies->setValue(c.pages);
    {
        const QSignalBlocker a(m_nblig), b(m_nbcol), e(m_espaces);
        m_nblig->setValue(m_mise.NbLignes);
        m_nbcol->setValue(m_mise.NbColonnes);
        m_espaces->setValue(m_mise.EspaceMm);
    }
    MontrerMarges();
    AppliquerOrientation();
    ImprimanteChangee();

    connect(m_orientation, &QButtonGroup::idToggled, this, [this](int, bool coche) {
        if (coche)
            OrientationChangee();
    });
    connect(m_imprimante, &QComboBox::currentIndexChanged, this, &Tgestimp::ImprimanteChangee);
    for (QSpinBox *marge : {m_margehaut, m_margebas, m_margegauche, m_margedroite, m_espaces})
        connect(marge, &QSpinBox::valueChanged, this, &Tgestimp::MargesChangees);
    for (QSpinBox *grille : {m_nblig, m_nbcol})
        connect(grille, &QSpinBox::valueChanged, this, &Tgestimp::GrilleChangee);
}

Tgestimp::~Tgestimp() = default;

void Tgestimp::Construire()
{
    auto *colonnes = new QHBoxLayout(this);
    auto *gauche = new QVBoxLayout;
    colonnes->addLayout(gauche, 1);

    m_imprimante = new QComboBox;
    m_imprimante->setObjectName(QStringLiteral("imprimante"));
    m_imprimante->setAccessibleName(QStringLiteral("Imprimante"));
    m_imprimante->addItems(QPrinterInfo::availablePrinterNames());
    m_imprimante->addItem(EntreePDF());
    gauche->addWidget(m_imprimante);
    auto *lignePDF = new QHBoxLayout;
    m_fichierPDF = new QLineEdit;
    m_fichierPDF->setObjectName(QStringLiteral("fichierPDF"));
    m_fichierPDF->setAccessibleName(QStringLiteral("Fichier PDF"));
    m_fichierPDF->setPlaceholderText(QStringLiteral("nom du fichier PDF"));
    m_choisirPDF = new QToolButton;
    m_choisirPDF->setObjectName(QStringLiteral("choisirPDF"));
    m_choisirPDF->setText(QStringLiteral("..."));
    m_choisirPDF->setAccessibleName(QStringLiteral("Choisir le fichier PDF"));
    connect(m_choisirPDF, &QToolButton::clicked, this, [this] {
        const QString nom = QFileDialog::getSaveFileName(this, QStringLiteral("Fichier PDF"),
                                                         m_fichierPDF->text().isEmpty() ? Dossiers().dialogues : m_fichierPDF->text(),
                                                         QStringLiteral("PDF (*.pdf)"));
        if (!nom.isEmpty())
            m_fichierPDF->setText(nom);
    });
    lignePDF->addWidget(m_fichierPDF, 1);
    lignePDF->addWidget(m_choisirPDF);
    gauche->addLayout(lignePDF);

    auto *choix = new QHBoxLayout;
    auto *orientation = new QGroupBox(QStringLiteral(" orientation de la page "));
    orientation->setObjectName(QStringLiteral("orientation"));
    m_orientation = Choix2(orientation, QStringLiteral("portrait"), QStringLiteral("portrait"),
                           QStringLiteral("paysage"), QStringLiteral("paysage"));
    auto *couleur = new QGroupBox(QStringLiteral(" Couleur "));
    couleur->setObjectName(QStringLiteral("Couleur"));
    m_couleur = Choix2(couleur, QStringLiteral("enCouleur"), QStringLiteral("Couleur"), QStringLiteral("niveauxDeGris"),
                       QStringLiteral("Niveaux de gris"));
    choix->addWidget(orientation);
    choix->addWidget(couleur);
    gauche->addLayout(choix);

    auto *alignement = new QGroupBox(QStringLiteral(" Alignement "));
    auto *grille = new QGridLayout(alignement);
    auto bouton = [this](const QString &nom, const QString &texte, void (Tgestimp::*action)()) {
        auto *b = new QPushButton(texte);
        b->setObjectName(nom);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    grille->addWidget(bouton(QStringLiteral("centrevert"), QStringLiteral("Centrer verticalement"),
                             &Tgestimp::centrevertClick), 0, 0);
    grille->addWidget(bouton(QStringLiteral("CentreHrz"), QStringLiteral("Centrer horizontalement"),
                             &Tgestimp::CentreHrzClick), 1, 0);
    grille->addWidget(bouton(QStringLiteral("RAZ"), QStringLiteral("RAZ"), &Tgestimp::RAZClick), 2, 0);
    auto *marges = new QFormLayout;
    m_margehaut = Champ(QStringLiteral("margehaut"), 0, 500);
    m_margebas = Champ(QStringLiteral("margebas"), 0, 500);
    m_margegauche = Champ(QStringLiteral("margegauche"), 0, 500);
    m_margedroite = Champ(QStringLiteral("margedroite"), 0, 500);
    for (const auto &[champ, texte] : {std::pair{m_margehaut, "marge du haut"}, std::pair{m_margebas, "marge du bas"},
                                       std::pair{m_margegauche, "marge gauche"}, std::pair{m_margedroite, "marge droite"}}) {
        champ->setAccessibleName(QString::fromUtf8(texte));
        marges->addRow(QString::fromUtf8(texte), AvecUnite(champ, QStringLiteral("mm")));
    }
    grille->addLayout(marges, 0, 1, 3, 1);
    gauche->addWidget(alignement);

    auto *copies = new QFormLayout;
    m_nblig = Champ(QStringLiteral("nblig"), 1, 10);
    m_nbcol = Champ(QStringLiteral("nbcol"), 1, 10);
    m_espaces = Champ(QStringLiteral("espaces"), 0, 200);
    m_nombrecopies = Champ(QStringLiteral("Nombrecopies"), 1, 100);
    copies->addRow(QStringLiteral("nombre de lignes"), m_nblig);
    copies->addRow(QStringLiteral("nombre de colonnes"), m_nbcol);
    copies->addRow(QStringLiteral("espaces"), AvecUnite(m_espaces, QStringLiteral("mm")));
    copies->addRow(QStringLiteral("nombre de copies"), m_nombrecopies);
    m_nblig->setAccessibleName(QStringLiteral("nombre de lignes"));
    m_nbcol->setAccessibleName(QStringLiteral("nombre de colonnes"));
    m_espaces->setAccessibleName(QStringLiteral("espaces"));
    m_nombrecopies->setAccessibleName(QStringLiteral("nombre de copies"));
    m_taillim = new QLabel;
    m_taillim->setObjectName(QStringLiteral("taillim"));
    copies->addRow(QStringLiteral("taille de l'image (mm) :"), m_taillim);
    gauche->addLayout(copies);

    m_avertis = new QLabel(QStringLiteral("Image trop petite.\nAjustez les valeurs"));
    m_avertis->setObjectName(QStringLiteral("Avertis"));
    m_avertis->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    m_avertis->hide();
    gauche->addWidget(m_avertis);
    gauche->addStretch(1);

    // The reduced preview: the paper at 0.6 pixel per mm, the printable area framed in it.
    auto *droite = new QVBoxLayout;
    colonnes->addLayout(droite);
    auto *support = new QWidget;
    support->setFixedSize(184, 184);
    m_apercu = new QFrame(support);
    m_apercu->setObjectName(QStringLiteral("apercuPage"));
    m_apercu->setAutoFillBackground(true);
    QPalette blanc = m_apercu->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    m_apercu->setPalette(blanc);
    m_apercu->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_apercu->setAccessibleName(QStringLiteral("Aperçu de la page"));
    m_cadre = new QLabel(QStringLiteral("document(s)"), m_apercu);
    m_cadre->setObjectName(QStringLiteral("cadre"));
    m_cadre->setAlignment(Qt::AlignCenter);
    m_cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
    droite->addWidget(support);
    droite->addStretch(1);

    auto *apercu = new QPushButton(QStringLiteral("Aperçu..."));
    apercu->setObjectName(QStringLiteral("Apercu"));
    apercu->setAutoDefault(false);
    connect(apercu, &QPushButton::clicked, this, &Tgestimp::ApercuClick);
    droite->addWidget(apercu);
    m_boutonOK = new QStackedWidget;
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("OK"));
    connect(m_ok, &QPushButton::clicked, this, &Tgestimp::OKClick);
    m_verifier = new QPushButton(QStringLiteral("Vérifier"));
    m_verifier->setObjectName(QStringLiteral("verifier"));
    connect(m_verifier, &QPushButton::clicked, this, &Tgestimp::verifierClick);
    m_boutonOK->addWidget(m_ok);
    m_boutonOK->addWidget(m_verifier);
    droite->addWidget(m_boutonOK);
    auto *annuler = new QPushButton(QStringLiteral("Abandon"));
    annuler->setObjectName(QStringLiteral("Abandon"));
    annuler->setAutoDefault(false);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    droite->addWidget(annuler);
}

void Tgestimp::DefinirImage(const QImage &image, double proportion)
{
    m_image = image;
    m_mise.Proportion = proportion;
}

void Tgestimp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    MontrerVerifier(true);
    Calculer();
}

void Tgestimp::done(int resultat)
{
    // The choices are kept for the next print, whatever the way out.
    ChoixImpression &c = Choix();
    c.mise = m_mise;
    c.imprimante = m_imprimante->currentText();
    c.fichierPDF = m_fichierPDF->text();
    c.paysage = m_orientation->checkedId() == 1;
    c.gris = m_couleur->checkedId() == 1;
    c.pages = m_nombrecopies->value();
    QDialog::done(resultat);
}

void Tgestimp::MontrerVerifier(bool visible)
{
    m_boutonOK->setCurrentWidget(visible ? m_verifier : m_ok);
}

void Tgestimp::MontrerMarges()
{
    // The fields' change events are not the user's.
    const bool avant = m_calculEnCours;
    m_calculEnCours = true;
    m_margehaut->setValue(m_mise.MargeHautMm);
    m_margebas->setValue(m_mise.MargeBasMm);
    m_margegauche->setValue(m_mise.MargeGaucheMm);
    m_margedroite->setValue(m_mise.MargeDroiteMm);
    m_calculEnCours = avant;
}

void Tgestimp::Calculer()
{
    const bool bon = m_mise.Calculer();
    MontrerMarges();
    if (!bon) {
        m_avertis->show();
        return;
    }
    m_cadre->setGeometry(m_mise.CadreApercu());
    m_taillim->setText(QStringLiteral("%1 x %2").arg(m_mise.LargeurImage).arg(m_mise.HauteurImage));
    m_avertis->hide();
    MontrerVerifier(false);
}

void Tgestimp::verifierClick()
{
    Calculer();
}

void Tgestimp::MargesChangees()
{
    if (m_calculEnCours)
        return;
    m_mise.MargeHautMm = m_margehaut->value();
    m_mise.MargeBasMm = m_margebas->value();
    m_mise.MargeGaucheMm = m_margegauche->value();
    m_mise.MargeDroiteMm = m_margedroite->value();
    m_mise.EspaceMm = m_espaces->value();
    MontrerVerifier(true);
}

void Tgestimp::centrevertClick()
{
    m_mise.CentrerVerticalement();
    MontrerMarges();
    MontrerVerifier(true);
}

void Tgestimp::CentreHrzClick()
{
    m_mise.CentrerHorizontalement();
    MontrerMarges();
    MontrerVerifier(true);
}

void Tgestimp::RAZClick()
{
    m_mise.RemettreMarges();
    MontrerMarges();
    Calculer();
}

void Tgestimp::GrilleChangee()
{
    m_mise.NbLignes = m_nblig->value();
    m_mise.NbColonnes = m_nbcol->value();
    MontrerVerifier(true);
    RAZClick();
}

void Tgestimp::AppliquerOrientation()
{
    const bool paysage = m_orientation->checkedId() == 1;
    m_mise.DefinirOrientation(paysage);
    m_apercu->setGeometry(paysage ? QRect(1, 27, 182, 130) : QRect(27, 1, 130, 182));
}

void Tgestimp::OrientationChangee()
{
    AppliquerOrientation();
    MontrerVerifier(true);
    RAZClick();
}

void Tgestimp::ImprimanteChangee()
{
    const bool pdf = m_imprimante->currentText() == EntreePDF();
    m_fichierPDF->setVisible(pdf);
    m_choisirPDF->setVisible(pdf);
}

std::unique_ptr<QPrinter> Tgestimp::PreparerImprimante(bool pourApercu)
{
    std::unique_ptr<QPrinter> imprimante;
    if (m_imprimante->currentText() == EntreePDF()) {
        if (!pourApercu && m_fichierPDF->text().isEmpty()) {
            const QString nom = QFileDialog::getSaveFileName(this, QStringLiteral("Fichier PDF"), Dossiers().dialogues,
                                                             QStringLiteral("PDF (*.pdf)"));
            if (nom.isEmpty())
                return nullptr;
            m_fichierPDF->setText(nom);
        }
        imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        imprimante->setOutputFormat(QPrinter::PdfFormat);
        if (!pourApercu)
            imprimante->setOutputFileName(m_fichierPDF->text());
        // A file has no unprintable edge: the margins are the user's alone.
        imprimante->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    } else {
        imprimante = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(m_imprimante->currentText()),
                                                QPrinter::HighResolution);
    }
    // The layout is made for an A4 sheet.
    imprimante->setPageSize(QPageSize(QPageSize::A4));
    imprimante->setPageOrientation(m_orientation->checkedId() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    imprimante->setDocName(QStringLiteral("plakostra"));
    imprimante->setCopyCount(1);
    return imprimante;
}

void Tgestimp::OKClick()
{
    std::unique_ptr<QPrinter> imprimante = PreparerImprimante(false);
    if (!imprimante)
        return;   // no PDF file named: the dialog stays
    if (m_couleur->checkedId() == 1)
        NiveauxDeGris(m_image);
    if (!ImprimerCopies(*imprimante, m_image, m_mise, m_nombrecopies->value())) {
        MessageErreur(this, QStringLiteral("L'impression n'a pas pu se faire sur « %1 ».")
                                .arg(imprimante->outputFileName().isEmpty() ? imprimante->printerName()
                                                                            : imprimante->outputFileName()));
        return;
    }
    accept();
}

void Tgestimp::ApercuClick()
{
    if (m_boutonOK->currentWidget() == m_verifier) {
        Calculer();
        if (m_boutonOK->currentWidget() == m_verifier)
            return;   // no layout to show
    }
    std::unique_ptr<QPrinter> imprimante = PreparerImprimante(true);
    QImage image = m_image;
    if (m_couleur->checkedId() == 1)
        NiveauxDeGris(image);
    QPrintPreviewDialog apercu(imprimante.get(), this);
    connect(&apercu, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter *p) { ImprimerCopies(*p, image, m_mise, m_nombrecopies->value()); });
    apercu.exec();
}

} // namespace plako
