#include "Tri.h"

#include "dossiersDonnees.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace plako {

namespace {

QDoubleSpinBox *ChampBorne(QWidget *parent, const QString &nom, double limite, double valeur)
{
    auto *champ = new QDoubleSpinBox(parent);
    champ->setObjectName(nom);
    champ->setDecimals(2);
    champ->setRange(-limite, limite);
    champ->setValue(valeur);
    champ->setMinimumWidth(champ->fontMetrics().horizontalAdvance(QStringLiteral("-180.00")) + 36);
    return champ;
}

QSpinBox *ChampChiffres(QWidget *parent, const QString &nom, int minimum, int maximum)
{
    auto *champ = new QSpinBox(parent);
    champ->setObjectName(nom);
    champ->setRange(minimum, maximum);
    return champ;
}

} // namespace

TTri::TTri(CatalogueGPS &catalogue, std::vector<TStationGPS> &stationsTableau,
           const Separateurs &seps, QWidget *parent)
    : QWidget(parent, Qt::Window), m_catalogue(catalogue), m_stationsTableau(stationsTableau),
      m_seps(seps)
{
    setWindowTitle(QStringLiteral("Tri des données GPS concernant les plaques lithosphériques"));

    // Menus.
    m_menu = new QMenuBar(this);
    m_fermer = m_menu->addAction(QStringLiteral("&Fermer"), this, &TTri::Fermer1Click);
    QMenu *copier = m_menu->addMenu(QStringLiteral("&Copier..."));
    m_tout = copier->addAction(QStringLiteral("&Tout"), this, &TTri::Tout1Click);
    m_selection = copier->addAction(QStringLiteral("la partie &sélectionnée"), this,
                                    &TTri::Lapartieslectionne1Click);
    QMenu *choix = m_menu->addMenu(QStringLiteral("Choi&x..."));
    QMenu *tri = choix->addMenu(QStringLiteral("&Tri..."));
    m_groupeTri = new QActionGroup(this);
    m_groupeTri->setExclusive(true);
    const QString textesTri[3] = {QStringLiteral("&Alphabétique"), QStringLiteral("par latitude"),
                                  QStringLiteral("par longitude")};
    for (int mode = 0; mode < 3; ++mode) {
        m_tri[mode] = tri->addAction(textesTri[mode]);
        m_tri[mode]->setCheckable(true);
        m_tri[mode]->setData(mode);
        m_groupeTri->addAction(m_tri[mode]);
    }
    m_tri[TriCode]->setChecked(true);
    connect(m_groupeTri, &QActionGroup::triggered, this, &TTri::parlongitude1Click);
    m_precision = choix->addAction(QStringLiteral("Precision..."), this, &TTri::ChoixGPSClick);
    QMenu *stations = m_menu->addMenu(QStringLiteral("Choix des &stations"));
    m_cocherTout = stations->addAction(QStringLiteral("&cocher tout"), this, &TTri::cochertout1Click);
    m_decocherTout = stations->addAction(QStringLiteral("&décocher tout"), this,
                                         &TTri::dcochertout1Click);
    m_tableur = m_menu->addAction(QStringLiteral("Charger des données dans un tableur"), this,
                                  &TTri::Chargerdesdonnesdansuntableur1Click);

    // Bounds, buttons and notices.
    auto *haut = new QWidget(this);
    auto *hautDisposition = new QHBoxLayout(haut);
    hautDisposition->setContentsMargins(0, 0, 0, 0);
    auto *bornes = new QGridLayout;
    m_latmin = ChampBorne(haut, QStringLiteral("Latmin"), 90.0, -90.0);
    m_latmax = ChampBorne(haut, QStringLiteral("Latmax"), 90.0, 90.0);
    m_longmin = ChampBorne(haut, QStringLiteral("Longmin"), 180.0, -180.0);
    m_longmax = ChampBorne(haut, QStringLiteral("Longmax"), 180.0, 180.0);
    const auto borne = [&](const QString &texte, const QString &nom, QDoubleSpinBox *champ,
                           int ligne, int colonne) {
        auto *etiquette = new QLabel(texte, haut);
        etiquette->setBuddy(champ);
        champ->setAccessibleName(nom);
        bornes->addWidget(etiquette, ligne, colonne);
        bornes->addWidget(champ, ligne, colonne + 1);
    };
    borne(QStringLiteral("Lat. min."), QStringLiteral("Latitude minimale"), m_latmin, 0, 0);
    borne(QStringLiteral("Lat. max."), QStringLiteral("Latitude maximale"), m_latmax, 1, 0);
    borne(QStringLiteral("Long. min."), QStringLiteral("Longitude minimale"), m_longmin, 0, 2);
    borne(QStringLiteral("Long. max."), QStringLiteral("Longitude maximale"), m_longmax, 1, 2);
    hautDisposition->addLayout(bornes);
    for (QDoubleSpinBox *champ : {m_latmin, m_latmax, m_longmin, m_longmax})
        connect(champ, &QDoubleSpinBox::valueChanged, this, &TTri::ValChange);

    m_trier = new QPushButton(QStringLiteral("Trier"), haut);
    m_trier->setObjectName(QStringLiteral("Button1"));
    connect(m_trier, &QPushButton::clicked, this, &TTri::TrierClick);
    m_boutonCarte = new QPushButton(QStringLiteral("Carte"), haut);
    m_boutonCarte->setObjectName(QStringLiteral("Button2"));
    connect(m_boutonCarte, &QPushButton::clicked, this, &TTri::Button2Click);
    m_afficInc = new QCheckBox(QStringLiteral("Afficher les incertitudes"), haut);
    m_afficInc->setObjectName(QStringLiteral("AfficInc"));
    connect(m_afficInc, &QCheckBox::toggled, this, &TTri::RemplirTableau);
    auto *commandes = new QGridLayout;
    commandes->addWidget(m_trier, 0, 0);
    commandes->addWidget(m_boutonCarte, 0, 1);
    commandes->addWidget(m_afficInc, 1, 0, 1, 2);
    hautDisposition->addSpacing(12);
    hautDisposition->addLayout(commandes);
    hautDisposition->addSpacing(12);

    m_panclic = new QLabel(QStringLiteral("La zone délimitée\na peut-être changé\ncliquer sur Trier\n"
                                          "pour ajuster le tableau"),
                           haut);
    m_panclic->setObjectName(QStringLiteral("panclic"));
    m_panclic->setFrameShape(QFrame::Panel);
    m_panclic->setAlignment(Qt::AlignCenter);
    m_panclic->hide();
    hautDisposition->addWidget(m_panclic);

    // "Precision..." panel.
    auto *panneau = new QFrame(haut);
    panneau->setObjectName(QStringLiteral("PanChoix"));
    panneau->setFrameShape(QFrame::Panel);
    m_panChoix = panneau;
    auto *choixDisposition = new QGridLayout(m_panChoix);
    m_nbcLL = ChampChiffres(m_panChoix, QStringLiteral("nbcLL"), 2, 13);
    m_nbcAlt = ChampChiffres(m_panChoix, QStringLiteral("nbcAlt"), 2, 13);
    m_nbcvit = ChampChiffres(m_panChoix, QStringLiteral("nbcvit"), 1, 5);
    m_nbcerr = ChampChiffres(m_panChoix, QStringLiteral("nbcerr"), 1, 5);
    choixDisposition->addWidget(new QLabel(QStringLiteral("Chiffres significatifs"), m_panChoix),
                                0, 0, 1, 2);
    const auto chiffres = [&](const QString &texte, QSpinBox *champ, int ligne) {
        auto *etiquette = new QLabel(texte, m_panChoix);
        etiquette->setBuddy(champ);
        champ->setAccessibleName(texte);
        choixDisposition->addWidget(etiquette, ligne, 0);
        choixDisposition->addWidget(champ, ligne, 1);
    };
    chiffres(QStringLiteral("Latitude, longitude"), m_nbcLL, 1);
    chiffres(QStringLiteral("Altitude"), m_nbcAlt, 2);
    chiffres(QStringLiteral("Vitesses"), m_nbcvit, 3);
    chiffres(QStringLiteral("Incertitudes"), m_nbcerr, 4);
    m_ok = new QPushButton(QStringLiteral("OK"), m_panChoix);
    m_ok->setObjectName(QStringLiteral("OK"));
    connect(m_ok, &QPushButton::clicked, this, &TTri::OKClick);
    choixDisposition->addWidget(m_ok, 5, 0, 1, 2);
    m_panChoix->hide();
    hautDisposition->addWidget(m_panChoix);
    hautDisposition->addStretch(1);

    m_avertis = new QLabel(QStringLiteral("Aucune donnée pour les critères de tri choisis"), this);
    m_avertis->setObjectName(QStringLiteral("avertis"));
    m_avertis->setFrameShape(QFrame::Panel);
    m_avertis->setAlignment(Qt::AlignCenter);
    m_avertis->hide();

    // The grid.
    m_grille = new GrilleStations(this);
    m_tableauGPS = new QTableView(this);
    m_tableauGPS->setObjectName(QStringLiteral("TableauGPS"));
    m_tableauGPS->setAccessibleName(QStringLiteral("Stations GPS"));
    m_tableauGPS->setModel(m_grille);
    m_tableauGPS->verticalHeader()->hide();
    m_tableauGPS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableauGPS->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_tableauGPS->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_tableauGPS->setWordWrap(false);
    m_tableauGPS->verticalHeader()->setMinimumSectionSize(0);
    m_tableauGPS->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView *entete = m_tableauGPS->horizontalHeader();
    entete->setMinimumSectionSize(0);
    entete->setSectionsClickable(false);   // a click on the header rows selects nothing
    entete->setTextElideMode(Qt::ElideNone);
    entete->setStretchLastSection(false);
    for (int c = 0; c < ColonnesGrille; ++c) {
        entete->setSectionResizeMode(c, QHeaderView::Fixed);
        m_tableauGPS->setColumnWidth(c, LargeurColonneGrille(c));
    }
    m_tableauGPS->setColumnHidden(ColonneIndice, true);
    connect(m_tableauGPS, &QTableView::doubleClicked, this, &TTri::TableauGPSDblClick);
    connect(entete, &QHeaderView::sectionDoubleClicked, this, &TTri::EnteteDblClick);

    auto *disposition = new QVBoxLayout(this);
    disposition->setMenuBar(m_menu);
    disposition->addWidget(haut);
    disposition->addWidget(m_avertis);
    disposition->addWidget(m_tableauGPS, 1);

    setWindowState(Qt::WindowMaximized);
}

BornesStations TTri::Bornes() const
{
    return {m_latmin->value(), m_latmax->value(), m_longmin->value(), m_longmax->value()};
}

void TTri::DefinirBornes(const BornesStations &bornes)
{
    m_latmin->setValue(bornes.Latmin);
    m_latmax->setValue(bornes.Latmax);
    m_longmin->setValue(bornes.Longmin);
    m_longmax->setValue(bornes.Longmax);
}

QAction *TTri::ActionTri(int mode) const
{
    return mode >= 0 && mode < 3 ? m_tri[mode] : nullptr;
}

void TTri::SelectionnerStations()
{
    const int gardees = plako::SelectionnerStations(m_catalogue.StationsGPS, Bornes());
    m_avertis->setVisible(gardees == 0);
}

void TTri::TrierStations()
{
    plako::TrierStations(m_catalogue.StationsGPS, m_stationsTableau, m_modeTri);
    m_avertis->setVisible(m_stationsTableau.empty());
}

void TTri::RemplirTableau()
{
    if (m_stationsTableau.empty()) {
        m_grille->Vider();
        m_avertis->show();
        return;
    }
    m_grille->Remplir(m_stationsTableau, m_precisions, m_afficInc->isChecked(), m_seps);
}

QString TTri::CopierTableau(bool selection) const
{
    if (!selection)
        return TexteCopie(windowTitle(), m_grille->RangeesCopie(0, m_grille->rowCount() - 1));
    int premiere = -1;
    int derniere = -2;
    const QModelIndexList choisies = m_tableauGPS->selectionModel()->selectedIndexes();
    if (!choisies.isEmpty()) {
        const auto [mini, maxi] = std::minmax_element(
            choisies.begin(), choisies.end(),
            [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
        premiere = mini->row();
        derniere = maxi->row();
    } else if (m_tableauGPS->currentIndex().isValid()) {
        premiere = derniere = m_tableauGPS->currentIndex().row();
    }
    return TexteCopie(windowTitle(), m_grille->RangeesCopie(premiere, derniere));
}

bool TTri::OuvrirTableur(const QString &nomFichier)
{
    // The name goes to the desktop as a file URL, never through a shell.
    const QFileInfo fichier(nomFichier);
    if (fichier.isFile()
        && QDesktopServices::openUrl(QUrl::fromLocalFile(fichier.absoluteFilePath())))
        return true;
    QMessageBox::warning(this, QStringLiteral("Avertissement"), QStringLiteral("Fichier non trouvé"),
                         QMessageBox::Ok);
    return false;
}

void TTri::TrierClick()
{
    CouleurBornes(Qt::blue);
    m_panclic->hide();
    SelectionnerStations();
    TrierStations();
    RemplirTableau();
    emit DessinerGPSDemande();
}

void TTri::ValChange()
{
    CouleurBornes(Qt::red);
    m_panclic->show();
}

void TTri::Button2Click()
{
    emit CarteDemandee();
}

void TTri::Fermer1Click()
{
    close();
}

void TTri::Tout1Click()
{
    QApplication::clipboard()->setText(CopierTableau(false));
}

void TTri::Lapartieslectionne1Click()
{
    QApplication::clipboard()->setText(CopierTableau(true));
}

void TTri::parlongitude1Click(QAction *item)
{
    if (item)
        ChoisirModeTri(item->data().toInt());
}

void TTri::ChoisirModeTri(int mode)
{
    if (mode < TriCode || mode > TriLongitude)
        return;
    m_tri[mode]->setChecked(true);
    m_modeTri = mode;
    TrierStations();
    RemplirTableau();
}

void TTri::ChoixGPSClick()
{
    m_nbcLL->setValue(m_precisions.LatLong);
    m_nbcAlt->setValue(m_precisions.Altitude);
    m_nbcvit->setValue(m_precisions.Vitesses);
    m_nbcerr->setValue(m_precisions.Incertitudes);
    m_panChoix->show();
}

void TTri::OKClick()
{
    m_panChoix->hide();
    m_precisions.LatLong = m_nbcLL->value();
    m_precisions.Altitude = m_nbcAlt->value();
    m_precisions.Vitesses = m_nbcvit->value();
    m_precisions.Incertitudes = m_nbcerr->value();
    RemplirTableau();
}

void TTri::Cocher(std::uint8_t affiche)
{
    AfficherTout(m_stationsTableau, m_catalogue.StationsGPS, affiche);
    m_grille->CocherTout(affiche == 1);
    emit DessinerGPSDemande();
}

void TTri::cochertout1Click()
{
    Cocher(1);
}

void TTri::dcochertout1Click()
{
    Cocher(0);
}

void TTri::Chargerdesdonnesdansuntableur1Click()
{
    QFileDialog dialogue(this, QStringLiteral("Charger des données dans un tableur"), Dossiers().dialogues);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setNameFilters({QStringLiteral("tableur OpenOffice (*.ods *.sxc)"),
                             QStringLiteral("tableur Excel (*.xls)"), QStringLiteral("tous (*.*)")});
    dialogue.setDefaultSuffix(QStringLiteral("ods"));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return;
    OuvrirTableur(dialogue.selectedFiles().constFirst());
}

void TTri::TableauGPSDblClick(const QModelIndex &cellule)
{
    if (!cellule.isValid())
        return;
    const int rangee = m_grille->PremiereRangee(cellule.row());
    const int k = m_grille->IndiceStation(rangee);
    // The row must still show the entry of the list it was written from.
    if (k < 0 || static_cast<std::size_t>(k) >= m_stationsTableau.size()
        || m_stationsTableau[static_cast<std::size_t>(k)].Code != m_grille->Texte(rangee, ColonneStation))
        return;
    if (cellule.column() == ColonneCoche) {
        const bool coche = m_grille->Texte(rangee, ColonneCoche) == QLatin1String("X");
        m_grille->Cocher(rangee, !coche);
        AfficherStation(m_stationsTableau, m_catalogue.StationsGPS, k, coche ? 0 : 1);
        emit DessinerGPSDemande();
        return;
    }
    emit StationDoubleCliquee(k);
}

void TTri::EnteteDblClick(int colonne)
{
    switch (colonne) {
    case ColonneStation:
        ChoisirModeTri(TriCode);
        break;
    case ColonneCoche:
        cochertout1Click();
        break;
    case ColonneGrilleLatitude:
        ChoisirModeTri(TriLatitude);
        break;
    case ColonneGrilleLongitude:
        ChoisirModeTri(TriLongitude);
        break;
    default:
        break;
    }
}

void TTri::CouleurBornes(const QColor &couleur)
{
    for (QDoubleSpinBox *champ : {m_latmin, m_latmax, m_longmin, m_longmax}) {
        QPalette palette = champ->palette();
        palette.setColor(QPalette::Text, couleur);
        champ->setPalette(palette);
    }
}

} // namespace plako
