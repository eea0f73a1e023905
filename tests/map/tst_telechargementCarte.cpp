// "Fichier › Télécharger des séismes..." as a user works with it, against a real HTTP service on
// 127.0.0.1 answering from the ComCat list carried with the data builder: the window and its
// defaults, a download that replaces the catalogue shown (the layer and an open section follow) or
// is added to it, the zone delimited on the map, a refusal and a cancellation that leave the
// catalogue and the data folder as they were.
#include "Fcoupe.h"
#include "dialogueTelechargement.h"
#include "couchesCarte.h"
#include "delimCarte.h"
#include "fixtureCarte.h"
#include "imageView.h"
#include "messagesTelechargement.h"
#include "moduleCoupes.h"
#include "repondeurs.h"
#include "serveurFDSN.h"
#include "DNom.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace plako;

class TestTelechargementCarte : public TestCarteDemarree {
    Q_OBJECT

    std::unique_ptr<ServeurFDSN> m_serveur;

    template<class T> T *Champ(const char *nom) { return Fenetre()->findChild<T *>(QLatin1String(nom)); }

    TTelechargementSeismes *Fenetre() { return m_carte->findChild<TTelechargementSeismes *>(); }

    // The service as it answers unless a test changes it.
    void Servir()
    {
        m_serveur->limite = 20000;
        m_serveur->ajuster = nullptr;
        m_serveur->requetes.clear();
    }

    // Opens the window and fills it as a user does: the test service's address typed, the days,
    // the magnitude.
    void Remplir(const QDate &debut, const QDate &fin, double magnitude)
    {
        Objet<QAction>(*m_carte, "Telechargerdesseismes")->trigger();
        QLineEdit *adresse = Champ<QLineEdit>("Adresse");
        adresse->selectAll();
        QTest::keyClicks(adresse, m_serveur->Adresse());
        Champ<QDateEdit>("Debut")->setDate(debut);
        Champ<QDateEdit>("Fin")->setDate(fin);
        Champ<QDoubleSpinBox>("MagnitudeMin")->setValue(magnitude);
    }

    // Clicks "Télécharger" and waits for the end of the download.
    void Telecharger()
    {
        QTest::mouseClick(Champ<QPushButton>("Telecharger"), Qt::LeftButton);
        QVERIFY(!Champ<QPushButton>("Telecharger")->isEnabled());
        QVERIFY(Champ<QPushButton>("Annuler")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(Champ<QPushButton>("Telecharger")->isEnabled(), 30000);
    }

    QString Etat() { return Champ<QLabel>("Etat")->text(); }
    const std::vector<TSeisme> &Catalogue() { return m_carte->Contexte().modele.seismes.Seismes; }
    QStringList Fichiers() const
    {
        return QDir(m_carte->Contexte().parametres.repertoireProgramme).entryList({QStringLiteral("seismes-*")}, QDir::Files);
    }

    // A section across the Andes at 20° S, built with the earthquakes shown.
    TBitmapSIG &CoupeDesAndes()
    {
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BCoupe"), Qt::LeftButton);
        Repondeur<TDemNom> nom([](TDemNom *d) { d->accept(); });
        const QPoint a = ControleDe(*m_carte, -20, -80), b = ControleDe(*m_carte, -20, -60);
        QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, a);
        QTest::mouseMove(VueDe(*m_carte), b);
        QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, b);
        return *m_carte->Fonction<ModuleCoupes>()->FenetreCoupe()->Etat().DocumentsCoupe.back();
    }

private slots:
    void initTestCase()
    {
        m_serveur = std::make_unique<ServeurFDSN>();
        QVERIFY(m_serveur->Ecoute());
    }

    void cleanupTestCase() { m_serveur.reset(); }


    // The window as it opens: ComCat, the last 30 days, M4.5, the catalogue replaced, the file
    // named after them; another service chosen fills the address, an address typed chooses
    // "another service".
    void valeursParDefaut()
    {
        Servir();
        Objet<QAction>(*m_carte, "Telechargerdesseismes")->trigger();
        QVERIFY(Fenetre()->isVisible());
        QCOMPARE(Fenetre()->windowTitle(), QStringLiteral("Télécharger des séismes"));
        QCOMPARE(Champ<QLineEdit>("Adresse")->text(), QStringLiteral("https://earthquake.usgs.gov/fdsnws/event/1/"));
        const QDate aujourdhui = QDateTime::currentDateTimeUtc().date();
        QCOMPARE(Champ<QDateEdit>("Fin")->date(), aujourdhui);
        QCOMPARE(Champ<QDateEdit>("Debut")->date(), aujourdhui.addDays(-30));
        QCOMPARE(Champ<QDoubleSpinBox>("MagnitudeMin")->value(), 4.5);
        QVERIFY(Champ<QRadioButton>("Remplacer")->isChecked());
        QVERIFY(!Champ<QCheckBox>("Zone")->isEnabled());
        QCOMPARE(Champ<QLineEdit>("NomFichier")->text(),
                 TTelechargementSeismes::NomParDefaut(aujourdhui.addDays(-30), aujourdhui, 4.5));
        QCOMPARE(TTelechargementSeismes::NomParDefaut(QDate(2024, 1, 1), QDate(2024, 1, 31), 5),
                 QStringLiteral("seismes-20240101-20240131-M5.0.fse"));

        QComboBox *service = Champ<QComboBox>("Service");
        service->setCurrentIndex(1);
        emit service->activated(1);
        QCOMPARE(Champ<QLineEdit>("Adresse")->text(), QStringLiteral("https://www.seismicportal.eu/fdsnws/event/1/"));
        QTest::keyClicks(Champ<QLineEdit>("Adresse"), QStringLiteral("x"));
        QCOMPARE(service->currentIndex(), service->count() - 1);
    }

    // The earthquakes of 2013 to 2023 replace the catalogue shown: the layer shows them, the files
    // are in the data folder; a second download of 2015 alone replaces them, and a section built
    // before shows the earthquakes of 2015, as one built after.
    void remplacerEtCoupeQuiSuit()
    {
        Servir();
        Remplir(QDate(2013, 1, 1), QDate(2023, 11, 4), 5.0);
        Telecharger();
        QCOMPARE(Catalogue().size(), std::size_t(18275));
        QVERIFY(Etat().startsWith(QStringLiteral("18\u202F275 séismes reçus : ils remplacent le catalogue affiché.")));
        QVERIFY(Etat().contains(QStringLiteral("59 événements d'un autre type")));
        QVERIFY(Objet<QAction>(*m_carte, "Seismes1")->isChecked());
        QVERIFY(m_carte->Contexte().vue->Layer(CoucheSeismes).visible);
        QCOMPARE(Fichiers(), (QStringList{QStringLiteral("seismes-20130101-20231104-M5.0.fse"),
                                          QStringLiteral("seismes-20130101-20231104-M5.0.txt")}));
        QCOMPARE(QFileInfo(m_dossier->Chemin(QStringLiteral("seismes-20130101-20231104-M5.0.fse"))).size(), 18275 * 24);
        QCOMPARE(Champ<QLabel>("Recus")->text(), QStringLiteral("18\u202F275 séismes reçus"));

        TBitmapSIG &avant = CoupeDesAndes();
        const std::size_t projetesAvant = avant.SeismesProjetes.size();
        QVERIFY(projetesAvant > 20);

        Objet<QAction>(*m_carte, "Telechargerdesseismes")->trigger();
        Champ<QDateEdit>("Debut")->setDate(QDate(2015, 1, 1));
        Champ<QDateEdit>("Fin")->setDate(QDate(2015, 12, 31));
        Telecharger();
        QVERIFY(Catalogue().size() < 18275 / 5);
        QVERIFY(avant.SeismesProjetes.size() < projetesAvant);
        // "OK" builds the same line again, from the catalogue as it is now.
        QTest::mouseClick(Objet<QPushButton>(*m_carte, "OK"), Qt::LeftButton);
        const TBitmapSIG &apres = *m_carte->Fonction<ModuleCoupes>()->FenetreCoupe()->Etat().DocumentsCoupe.back();
        QVERIFY(&apres != &avant);
        QCOMPARE(avant.SeismesProjetes, apres.SeismesProjetes);
    }

    // Added to the catalogue shown, the earthquakes it holds already are not taken twice.
    void ajouter()
    {
        Servir();
        Remplir(QDate(2015, 1, 1), QDate(2015, 1, 31), 5.0);
        Telecharger();
        const std::size_t janvier = Catalogue().size();
        QVERIFY(janvier > 50);
        Champ<QDateEdit>("Debut")->setDate(QDate(2015, 1, 16));
        Champ<QDateEdit>("Fin")->setDate(QDate(2015, 2, 15));
        QTest::mouseClick(Champ<QRadioButton>("Ajouter"), Qt::LeftButton);
        Telecharger();
        QVERIFY(Etat().contains(QStringLiteral("y étaient déjà")));
        // The catalogue holds January and February to the 15th once each.
        Champ<QDateEdit>("Debut")->setDate(QDate(2015, 1, 1));
        QTest::mouseClick(Champ<QRadioButton>("Remplacer"), Qt::LeftButton);
        const std::vector<TSeisme> ajoutes = Catalogue();
        Telecharger();
        std::vector<TSeisme> attendus = Catalogue();
        auto ordre = [](const TSeisme &a, const TSeisme &b) {
            return std::tie(a.DateHeure, a.Latitude, a.Longitude, a.Profondeur, a.Magnitude)
                 < std::tie(b.DateHeure, b.Latitude, b.Longitude, b.Profondeur, b.Magnitude);
        };
        std::vector<TSeisme> obtenus = ajoutes;
        std::sort(obtenus.begin(), obtenus.end(), ordre);
        std::sort(attendus.begin(), attendus.end(), ordre);
        QCOMPARE(obtenus, attendus);
    }

    // A zone delimited on the map is offered and asked for.
    void zoneDelimitee()
    {
        Servir();
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "Bcadre"), Qt::LeftButton);
        const QPoint a = ControleDe(*m_carte, 40, 130), b = ControleDe(*m_carte, 20, 150);
        Survoler(*m_carte, 40, 130);
        QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, a);
        QTest::mouseMove(VueDe(*m_carte), b);
        QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, b);
        Remplir(QDate(2015, 1, 1), QDate(2015, 12, 31), 5.0);
        QCheckBox *zone = Champ<QCheckBox>("Zone");
        QVERIFY(zone->isEnabled());
        QVERIFY(zone->isChecked());
        QCOMPARE(zone->text(), QStringLiteral("Seulement la zone délimitée (20° N à 40° N, 130° E à 150° E)"));
        Telecharger();
        const QUrlQuery q = m_serveur->requetes.back().parametres;
        QCOMPARE(q.queryItemValue(QStringLiteral("minlatitude")), QStringLiteral("20"));
        QCOMPARE(q.queryItemValue(QStringLiteral("maxlongitude")), QStringLiteral("150"));
        QVERIFY(!Catalogue().empty());
        for (const TSeisme &s : Catalogue())
            QVERIFY(s.Latitude >= 20 && s.Latitude <= 40 && s.Longitude >= 130 && s.Longitude <= 150);
    }

    // A refusal is said, with the service's message; the catalogue shown and the data folder stay.
    void refusLaisseLeCatalogue()
    {
        Servir();
        Remplir(QDate(2015, 1, 1), QDate(2015, 1, 31), 5.0);
        Telecharger();
        const std::vector<TSeisme> avant = Catalogue();
        const QStringList fichiers = Fichiers();
        m_serveur->ajuster = [](const ServeurFDSN::Requete &, int, ServeurFDSN::Reponse &r) {
            r.statut = 400;
            r.corps = "Error 400: Bad Request\n\nstarttime must be before endtime.\n";
        };
        Champ<QDateEdit>("Fin")->setDate(QDate(2015, 2, 28));
        Telecharger();
        QCOMPARE(Etat(), QStringLiteral("Le service a refusé la demande : « starttime must be before endtime. ». "
                                        "Le catalogue affiché est inchangé."));
        QCOMPARE(Catalogue(), avant);
        QCOMPARE(Fichiers(), fichiers);
    }

    // While the answers arrive, the bar counts the parts done of the parts known, and the label
    // the earthquakes received so far.
    void progression()
    {
        Servir();
        m_serveur->limite = 8000;
        m_serveur->ajuster = [](const ServeurFDSN::Requete &, int numero, ServeurFDSN::Reponse &r) {
            if (numero == 3)
                r.pauseApres = 1000;
        };
        Remplir(QDate(2013, 1, 1), QDate(2023, 11, 4), 5.0);
        QTest::mouseClick(Champ<QPushButton>("Telecharger"), Qt::LeftButton);
        // The first part (the second query, after the refusal) whole, and 1000 of the second.
        QTRY_COMPARE_WITH_TIMEOUT(m_serveur->requetes.size(), 3, 20000);
        const qint64 recus = qint64(m_serveur->Selection(m_serveur->requetes[1].parametres).size()) + 1000;
        QTRY_COMPARE_WITH_TIMEOUT(Champ<QLabel>("Recus")->text(), TexteSeismesRecus(recus), 20000);
        QProgressBar *barre = Champ<QProgressBar>("Progression");
        QCOMPARE(barre->maximum(), 3);
        QCOMPARE(barre->value(), 1);
        QCOMPARE(barre->text(), QStringLiteral("1 sur 3 parties"));
        QVERIFY(Champ<QPushButton>("Annuler")->isEnabled());
        m_serveur->Reprendre();
        QTRY_VERIFY_WITH_TIMEOUT(Champ<QPushButton>("Telecharger")->isEnabled(), 30000);
        QCOMPARE(Catalogue().size(), std::size_t(18275));
        QCOMPARE(barre->value(), 3);
        m_serveur->limite = 20000;
    }

    // "Annuler" while the service says nothing: the bar shows that something goes on, then the
    // download stops and nothing changes.
    void annuler()
    {
        Servir();
        m_serveur->ajuster = [](const ServeurFDSN::Requete &, int, ServeurFDSN::Reponse &r) { r.muet = true; };
        Remplir(QDate(2015, 1, 1), QDate(2015, 1, 31), 5.0);
        QTest::mouseClick(Champ<QPushButton>("Telecharger"), Qt::LeftButton);
        QTRY_COMPARE(m_serveur->requetes.size(), 1);
        QCOMPARE(Champ<QProgressBar>("Progression")->maximum(), 0);
        QCOMPARE(Champ<QLabel>("Recus")->text(), QStringLiteral("0 séisme reçu"));
        QTest::mouseClick(Champ<QPushButton>("Annuler"), Qt::LeftButton);
        QCOMPARE(Etat(), QStringLiteral("Téléchargement annulé : le catalogue affiché est inchangé."));
        QVERIFY(Champ<QPushButton>("Telecharger")->isEnabled());
        QVERIFY(Catalogue().empty());
        QCOMPARE(Fichiers(), QStringList());
    }
};

QTEST_MAIN(TestTelechargementCarte)
#include "tst_telechargementCarte.moc"
