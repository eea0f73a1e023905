#include "dialogueTelechargement.h"

#include "messagesTelechargement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cmath>

namespace plako {

namespace {

QString Degres(double v, QChar positif, QChar negatif)
{
    return QStringLiteral("%1° %2").arg(QString::number(std::abs(v), 'g', 6).replace(u'.', u','), v < 0 ? negatif : positif);
}

QString TexteZone(const ZoneFDSN &z)
{
    const double est = z.lonMax > 180 ? z.lonMax - 360 : z.lonMax;
    return QStringLiteral("Seulement la zone délimitée (%1 à %2, %3 à %4)")
        .arg(Degres(z.latMin, u'N', u'S'), Degres(z.latMax, u'N', u'S'), Degres(z.lonMin, u'E', u'O'),
             Degres(est, u'E', u'O'));
}

} // namespace

TTelechargementSeismes::TTelechargementSeismes(const QString &dossierDonnees, QWidget *parent)
    : QDialog(parent), m_dossierDonnees(dossierDonnees)
{
    setObjectName(QStringLiteral("TelechargementSeismes"));
    setWindowTitle(TexteTitreTelechargement());
    Construire();
    connect(&m_telechargement, &TelechargementFDSN::progression, this, &TTelechargementSeismes::Progression);
    connect(&m_telechargement, &TelechargementFDSN::termine, this, &TTelechargementSeismes::Termine);
    DefinirZone(std::nullopt);
    CriteresModifies();
}

TTelechargementSeismes::~TTelechargementSeismes() = default;

void TTelechargementSeismes::Construire()
{
    auto *colonne = new QVBoxLayout(this);

    auto *service = new QGroupBox(QStringLiteral("Service de séismes (FDSN)"), this);
    auto *formeService = new QFormLayout(service);
    m_service = new QComboBox(service);
    m_service->setObjectName(QStringLiteral("Service"));
    for (const ServiceFDSN &s : ServicesFDSN())
        m_service->addItem(s.nom, s.adresse);
    m_service->addItem(QStringLiteral("Autre service (adresse à taper)"));
    m_adresse = new QLineEdit(ServicesFDSN().front().adresse, service);
    m_adresse->setObjectName(QStringLiteral("Adresse"));
    m_adresse->setMinimumWidth(m_adresse->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    formeService->addRow(QStringLiteral("&Service :"), m_service);
    formeService->addRow(QStringLiteral("A&dresse :"), m_adresse);
    colonne->addWidget(service);

    auto *criteres = new QGroupBox(QStringLiteral("Séismes à télécharger"), this);
    auto *formeCriteres = new QFormLayout(criteres);
    const QDate aujourdhui = QDateTime::currentDateTimeUtc().date();
    auto *periode = new QHBoxLayout;
    m_debut = new QDateEdit(aujourdhui.addDays(-30), criteres);
    m_debut->setObjectName(QStringLiteral("Debut"));
    m_fin = new QDateEdit(aujourdhui, criteres);
    m_fin->setObjectName(QStringLiteral("Fin"));
    for (QDateEdit *d : {m_debut, m_fin}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto *au = new QLabel(QStringLiteral("&au"), criteres);
    au->setBuddy(m_fin);
    periode->addWidget(m_debut);
    periode->addWidget(au);
    periode->addWidget(m_fin);
    periode->addWidget(new QLabel(QStringLiteral("(jours en temps universel)"), criteres));
    periode->addStretch();
    auto *du = new QLabel(QStringLiteral("&Du :"), criteres);
    du->setBuddy(m_debut);
    formeCriteres->addRow(du, periode);
    m_magnitude = new QDoubleSpinBox(criteres);
    m_magnitude->setObjectName(QStringLiteral("MagnitudeMin"));
    m_magnitude->setRange(0.0, 9.9);
    m_magnitude->setDecimals(1);
    m_magnitude->setSingleStep(0.1);
    m_magnitude->setValue(4.5);
    formeCriteres->addRow(QStringLiteral("&Magnitude minimum :"), m_magnitude);
    m_zoneCase = new QCheckBox(criteres);
    m_zoneCase->setObjectName(QStringLiteral("Zone"));
    formeCriteres->addRow(m_zoneCase);
    colonne->addWidget(criteres);

    auto *catalogue = new QGroupBox(QStringLiteral("Catalogue affiché"), this);
    auto *formeCatalogue = new QVBoxLayout(catalogue);
    m_remplacer = new QRadioButton(QStringLiteral("&Remplacer le catalogue affiché"), catalogue);
    m_remplacer->setObjectName(QStringLiteral("Remplacer"));
    m_remplacer->setChecked(true);
    m_ajout = new QRadioButton(QStringLiteral("A&jouter au catalogue affiché (un séisme déjà présent n'est pas repris)"),
                               catalogue);
    m_ajout->setObjectName(QStringLiteral("Ajouter"));
    formeCatalogue->addWidget(m_remplacer);
    formeCatalogue->addWidget(m_ajout);
    auto *ligneNom = new QHBoxLayout;
    m_nom = new QLineEdit(catalogue);
    m_nom->setObjectName(QStringLiteral("NomFichier"));
    auto *etiquetteNom = new QLabel(QStringLiteral("&Enregistrer dans le dossier des données sous :"), catalogue);
    etiquetteNom->setBuddy(m_nom);
    ligneNom->addWidget(etiquetteNom);
    ligneNom->addWidget(m_nom, 1);
    formeCatalogue->addLayout(ligneNom);
    colonne->addWidget(catalogue);

    m_barre = new QProgressBar(this);
    m_barre->setObjectName(QStringLiteral("Progression"));
    m_barre->setRange(0, 1);
    m_barre->setValue(0);
    m_barre->setFormat(QStringLiteral("%v sur %m parties"));
    m_barre->setTextVisible(false);
    colonne->addWidget(m_barre);
    m_recus = new QLabel(TexteSeismesRecus(0), this);
    m_recus->setObjectName(QStringLiteral("Recus"));
    colonne->addWidget(m_recus);
    m_etat = new QLabel(this);
    m_etat->setObjectName(QStringLiteral("Etat"));
    m_etat->setWordWrap(true);
    m_etat->setTextInteractionFlags(Qt::TextSelectableByMouse);
    colonne->addWidget(m_etat);

    auto *boutons = new QHBoxLayout;
    m_telecharger = new QPushButton(QStringLiteral("&Télécharger"), this);
    m_telecharger->setObjectName(QStringLiteral("Telecharger"));
    m_telecharger->setDefault(true);
    m_annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    m_annuler->setObjectName(QStringLiteral("Annuler"));
    m_annuler->setEnabled(false);
    m_garder = new QPushButton(QStringLiteral("&Garder les parties reçues"), this);
    m_garder->setObjectName(QStringLiteral("Garder"));
    m_garder->hide();
    m_fermer = new QPushButton(QStringLiteral("&Fermer"), this);
    m_fermer->setObjectName(QStringLiteral("Fermer"));
    boutons->addWidget(m_telecharger);
    boutons->addWidget(m_annuler);
    boutons->addWidget(m_garder);
    boutons->addStretch();
    boutons->addWidget(m_fermer);
    colonne->addLayout(boutons);

    connect(m_service, &QComboBox::activated, this, &TTelechargementSeismes::ServiceChoisi);
    connect(m_adresse, &QLineEdit::textEdited, this, &TTelechargementSeismes::AdresseModifiee);
    connect(m_debut, &QDateEdit::dateChanged, this, &TTelechargementSeismes::CriteresModifies);
    connect(m_fin, &QDateEdit::dateChanged, this, &TTelechargementSeismes::CriteresModifies);
    connect(m_magnitude, &QDoubleSpinBox::valueChanged, this, &TTelechargementSeismes::CriteresModifies);
    connect(m_nom, &QLineEdit::textEdited, this, [this] { m_nomSaisi = true; });
    connect(m_telecharger, &QPushButton::clicked, this, &TTelechargementSeismes::TelechargerClick);
    connect(m_annuler, &QPushButton::clicked, this, &TTelechargementSeismes::AnnulerClick);
    connect(m_garder, &QPushButton::clicked, this, &TTelechargementSeismes::GarderClick);
    connect(m_fermer, &QPushButton::clicked, this, &QDialog::reject);
}

QString TTelechargementSeismes::NomParDefaut(const QDate &debut, const QDate &fin, double magnitude)
{
    return QStringLiteral("seismes-%1-%2-M%3.fse")
        .arg(debut.toString(QStringLiteral("yyyyMMdd")), fin.toString(QStringLiteral("yyyyMMdd")),
             QString::number(magnitude, 'f', 1));
}

void TTelechargementSeismes::DefinirZone(const std::optional<ZoneFDSN> &zone)
{
    m_zone = zone;
    m_zoneCase->setEnabled(zone.has_value() && !m_telechargement.EnCours());
    m_zoneCase->setChecked(zone.has_value());
    m_zoneCase->setText(zone ? TexteZone(*zone) : QStringLiteral("Seulement la zone délimitée (aucune zone n'est délimitée sur la carte)"));
}

void TTelechargementSeismes::ServiceChoisi(int index)
{
    const QString adresse = m_service->itemData(index).toString();
    if (!adresse.isEmpty())
        m_adresse->setText(adresse);
    else
        m_adresse->setFocus();
}

void TTelechargementSeismes::AdresseModifiee(const QString &texte)
{
    const int index = m_service->findData(texte.trimmed());
    m_service->setCurrentIndex(index >= 0 ? index : m_service->count() - 1);
}

void TTelechargementSeismes::CriteresModifies()
{
    if (!m_nomSaisi)
        m_nom->setText(NomParDefaut(m_debut->date(), m_fin->date(), m_magnitude->value()));
}

void TTelechargementSeismes::Saisie(bool active)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_service, m_adresse, m_debut, m_fin, m_magnitude, m_remplacer,
                                                       m_ajout, m_nom, m_telecharger})
        w->setEnabled(active);
    m_zoneCase->setEnabled(active && m_zone.has_value());
    m_annuler->setEnabled(!active);
}

void TTelechargementSeismes::Dire(const QString &texte, bool erreur)
{
    m_etat->setText(texte);
    m_etat->setStyleSheet(erreur ? QStringLiteral("color: #b00000;") : QString());
}

void TTelechargementSeismes::TelechargerClick()
{
    m_garder->hide();
    const std::optional<QUrl> service = AdresseServiceFDSN(m_adresse->text());
    if (!service) {
        Dire(TexteAdresseServiceInvalide(m_adresse->text().trimmed()), true);
        return;
    }
    if (m_fin->date() < m_debut->date()) {
        Dire(QStringLiteral("La fin de la période précède son début."), true);
        return;
    }
    QString nom = m_nom->text().trimmed();
    if (nom.isEmpty() || nom.contains(u'/') || nom.contains(u'\\')) {
        Dire(QStringLiteral("Le nom du fichier doit être un simple nom, sans dossier."), true);
        return;
    }
    if (!nom.endsWith(QLatin1String(".fse"), Qt::CaseInsensitive))
        nom += QStringLiteral(".fse");
    m_reponses = std::make_unique<QTemporaryDir>();
    if (!m_reponses->isValid()) {
        Dire(TexteEcritureReponse(m_reponses->errorString()), true);
        return;
    }
    DemandeFDSN demande;
    demande.service = *service;
    demande.debut = QDateTime(m_debut->date(), QTime(0, 0), Qt::UTC);
    demande.fin = QDateTime(m_fin->date().addDays(1), QTime(0, 0), Qt::UTC);
    demande.magnitudeMin = m_magnitude->value();
    if (m_zoneCase->isChecked() && m_zone)
        demande.zone = m_zone;
    m_ajouter = m_ajout->isChecked();
    m_nomFse = QDir(m_dossierDonnees).filePath(nom);
    Saisie(false);
    Dire(QStringLiteral("Téléchargement depuis %1...").arg(service->host()));
    Progression(0, 0, 1);
    m_telechargement.Demarrer(demande, m_reponses->path());
}

void TTelechargementSeismes::AnnulerClick()
{
    m_telechargement.Annuler();
}

void TTelechargementSeismes::Progression(qint64 seismes, int faites, int prevues)
{
    // One part: no number of parts to show, the bar says that something is going on.
    m_barre->setRange(0, prevues > 1 ? prevues : 0);
    m_barre->setValue(faites);
    m_barre->setTextVisible(prevues > 1);
    m_recus->setText(TexteSeismesRecus(seismes));
}

void TTelechargementSeismes::Termine()
{
    const BilanTelechargement &bilan = m_telechargement.Bilan();
    m_barre->setRange(0, std::max(1, bilan.parties));
    m_barre->setValue(bilan.parties - bilan.partiesManquantes);
    m_barre->setTextVisible(bilan.parties > 1);
    switch (bilan.issue) {
    case BilanTelechargement::Complet:
        Recevoir();
        return;
    case BilanTelechargement::Incomplet:
        Saisie(true);
        Dire(TextePartiesManquantes(bilan.partiesManquantes, bilan.parties)
                 + QStringLiteral(" « Garder les parties reçues » les met dans le catalogue affiché, « Télécharger » "
                                  "recommence."),
             true);
        m_garder->setVisible(!bilan.fichiers.empty());
        return;
    case BilanTelechargement::Annule:
        Saisie(true);
        Dire(QStringLiteral("Téléchargement annulé : le catalogue affiché est inchangé."));
        m_reponses.reset();
        return;
    case BilanTelechargement::Echec:
    case BilanTelechargement::EnCours:
        Saisie(true);
        Dire(bilan.message + QStringLiteral(" Le catalogue affiché est inchangé."), true);
        m_reponses.reset();
        return;
    }
}

void TTelechargementSeismes::GarderClick()
{
    m_garder->hide();
    Saisie(false);
    Recevoir();
}

void TTelechargementSeismes::Recevoir()
{
    const BilanTelechargement &bilan = m_telechargement.Bilan();
    SeismesTelecharges seismes;
    const ResultatFichier lu = LireReponsesFDSN(bilan.fichiers, {}, seismes);
    Saisie(true);
    if (!lu) {
        Dire(lu.erreur + QStringLiteral(" Le catalogue affiché est inchangé."), true);
        m_reponses.reset();
        return;
    }
    m_recus->setText(TexteSeismesRecus(qint64(seismes.seismes.size())));
    if (seismes.seismes.empty()) {
        Dire(TexteAucunSeisme());
        m_reponses.reset();
        return;
    }
    QStringList ecrits;
    const ResultatFichier ecrit = EnregistrerTelechargement(m_nomFse, seismes.seismes, bilan.fichiers, &ecrits);
    m_reponses.reset();
    const qint64 recus = qint64(seismes.seismes.size());
    const qint64 autres = seismes.autresEvenements, illisibles = seismes.lignesIgnorees;
    const qint64 presents = appliquer ? appliquer(std::move(seismes), m_ajouter) : 0;
    QString texte = TexteBilanTelechargement(recus, m_ajouter, presents, autres, illisibles,
                                             ecrit ? QFileInfo(m_nomFse).fileName() : QString());
    if (!ecrit)
        texte += u' ' + QStringLiteral("Les fichiers n'ont pas pu être enregistrés : %1").arg(ecrit.erreur);
    Dire(texte, !ecrit);
}

void TTelechargementSeismes::reject()
{
    m_telechargement.Annuler();
    QDialog::reject();
}

void TTelechargementSeismes::closeEvent(QCloseEvent *event)
{
    m_telechargement.Annuler();
    QDialog::closeEvent(event);
}

} // namespace plako
