#include "Affich_Courbes.h"
#include "dossiersDonnees.h"
#include "imageView.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace plako;

class TestAfCourbes : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dossier;
    QString m_base;

    static void Souris(TAfCourbes &f, QEvent::Type type, QPoint image, Qt::MouseButtons boutons)
    {
        QWidget *v = f.Courbes()->viewport();
        const QPointF controle = QPointF(image) + f.Courbes()->Offset();
        const Qt::MouseButton bouton = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, controle, v->mapToGlobal(controle), bouton, boutons, Qt::NoModifier);
        QCoreApplication::sendEvent(v, &e);
    }
    // A press at `a`, a drag to `b`, a release there.
    static void Tirer(TAfCourbes &f, QPoint a, QPoint b)
    {
        Souris(f, QEvent::MouseButtonPress, a, Qt::LeftButton);
        Souris(f, QEvent::MouseMove, b, Qt::LeftButton);
        Souris(f, QEvent::MouseButtonRelease, b, Qt::NoButton);
    }
    static void Survoler(TAfCourbes &f, QPoint p) { Souris(f, QEvent::MouseMove, p, Qt::NoButton); }
    // The window shown with the station's picture.
    bool Montrer(TAfCourbes &f) const
    {
        f.resize(700, 900);
        f.show();
        QString erreur;
        return f.ChargerStation(m_base + QStringLiteral(".jpg"), m_base, erreur);
    }

    // Calibrates the time axis (x 100 = 2000, x 300 = 2004) and the latitude axis (y 50 = 1 cm,
    // y 150 = -1 cm) as a user does, and optionally the altitude axis.
    static void Etalonner(TAfCourbes &f, bool altitude)
    {
        f.ActionDefinir()->trigger();
        QVERIFY(f.Instructetal()->isVisible());
        f.Repere(AxeTemps)->click();
        Tirer(f, {100, 60}, {300, 60});
        f.Valeur1(AxeTemps)->setValue(2000.0);
        f.Valeur2(AxeTemps)->setValue(2004.0);
        f.Repere(AxeLatitude)->click();
        Tirer(f, {200, 50}, {200, 150});
        f.Valeur1(AxeLatitude)->setValue(1.0);
        f.Valeur2(AxeLatitude)->setValue(-1.0);
        if (altitude) {
            f.Repere(AxeAltitude)->click();
            Tirer(f, {200, 500}, {200, 600});
        }
        f.BoutonOK()->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dossier.isValid());
        m_base = m_dossier.filePath(QStringLiteral("LHAS"));
        QImage image(CoupeX + LargeurCourbes, CoupeY + HauteurCourbes, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(m_base + QStringLiteral(".jpg")));
    }

    void etalonnageALaSouris()
    {
        TAfCourbes f(Separateurs{QLatin1Char('.'), QLatin1Char(','), QLatin1Char(' ')});
        f.resize(700, 900);
        f.show();
        QString erreur;
        QVERIFY(f.ChargerStation(m_base + QStringLiteral(".jpg"), m_base, erreur));
        QVERIFY(!f.Etalonne());
        QVERIFY(!f.Panaffich()->isVisible());
        Etalonner(f, true);
        QVERIFY(f.Etalonne());
        QVERIFY(!f.Instructetal()->isVisible());
        QVERIFY(f.Panaffich()->isVisible());
        QCOMPARE(f.EtalonnageCourant().pente[AxeTemps], 0.02);
        QCOMPARE(f.EtalonnageCourant().origine[AxeLatitude], 2.0);
        Survoler(f, {200, 100});
        QCOMPARE(f.Etidate()->text(), QStringLiteral("Date : 2002"));
        QCOMPARE(f.EtiY()->text(), QStringLiteral("Variation de latitude (mm): 0"));
        Survoler(f, {200, 230});
        QCOMPARE(f.Etidate()->text(), QString());
        Tirer(f, {100, 50}, {300, 150});
        QCOMPARE(f.Etipente()->text(), QStringLiteral("Vitesse en latitude (mm/an): -5"));
        // The altitude references' values were 0 and 5 cm for 100 pixels.
        Survoler(f, {200, 600});
        QCOMPARE(f.EtiY()->text(), QStringLiteral("Variation d'altitude (mm): 50"));

        // After "Effacer" and the latitude axis alone, the altitude graph shows nothing.
        f.ActionEffacer()->trigger();
        QVERIFY(!f.Etalonne());
        QVERIFY(!f.Panaffich()->isVisible());
        Etalonner(f, false);
        Survoler(f, {200, 600});
        QCOMPARE(f.EtiY()->text(), QString());
        Tirer(f, {200, 520}, {300, 600});
        QCOMPARE(f.Etipente()->text(), QString());

        // Saved, then loaded again: the readouts come back without a new calibration.
        QVERIFY(f.Enregistrer1Click());
        f.ActionFermer()->trigger();
        QVERIFY(!f.isVisible());
        TAfCourbes g(Separateurs{QLatin1Char('.'), QLatin1Char(','), QLatin1Char(' ')});
        g.resize(700, 900);
        g.show();
        QVERIFY(g.ChargerStation(m_base + QStringLiteral(".jpg"), m_base, erreur));
        QVERIFY(g.Etalonne());
        QVERIFY(g.Panaffich()->isVisible());
        Survoler(g, {200, 100});
        QCOMPARE(g.EtiY()->text(), QStringLiteral("Variation de latitude (mm): 0"));
        QVERIFY(QFile::remove(m_base + QStringLiteral(".etl")));
    }

    // A click that does not drag places no second reference line: a hint says how, and "OK" then
    // calibrates nothing; the drag that follows places both.
    void clicSansGlisser()
    {
        TAfCourbes f(Separateurs{});
        QVERIFY(Montrer(f));
        f.ActionDefinir()->trigger();
        QVERIFY(!f.ConseilEtalonnage()->isVisible());
        f.Repere(AxeLatitude)->click();
        Souris(f, QEvent::MouseButtonPress, {200, 50}, Qt::LeftButton);
        Souris(f, QEvent::MouseButtonRelease, {200, 50}, Qt::NoButton);
        QVERIFY(f.ConseilEtalonnage()->isVisible());
        f.BoutonOK()->click();
        QVERIFY(!f.Etalonne());
        QCOMPARE(f.EtalonnageCourant().pente[AxeLatitude], 0.0);

        f.ActionDefinir()->trigger();
        QVERIFY(!f.ConseilEtalonnage()->isVisible());
        f.Repere(AxeLatitude)->click();
        Tirer(f, {200, 50}, {200, 150});
        QVERIFY(!f.ConseilEtalonnage()->isVisible());
        f.BoutonOK()->click();
        QVERIFY(f.Etalonne());
        QCOMPARE(f.EtalonnageCourant().pente[AxeLatitude], 0.05);   // 5 cm over 100 pixels
    }

    // "OK" with references that compute no axis leaves the calibration off; "Abandon" clears it.
    void sansEtalonnage()
    {
        TAfCourbes f(Separateurs{});
        QVERIFY(Montrer(f));
        f.ActionDefinir()->trigger();
        f.BoutonOK()->click();
        QVERIFY(!f.Etalonne());
        QVERIFY(!f.Panaffich()->isVisible());
        Etalonner(f, false);
        f.ActionDefinir()->trigger();
        f.BoutonAbandon()->click();
        QVERIFY(!f.Etalonne());
        QCOMPARE(f.EtalonnageCourant().pente[AxeLatitude], 0.0);
        // Nothing calibrated: nothing written.
        QVERIFY(f.Enregistrer1Click());
        QVERIFY(!QFile::exists(m_base + QStringLiteral(".etl")));
    }

    // A missing picture: refused with where to put it; an unreadable ".etl": no calibration.
    void fichiersManquants()
    {
        TAfCourbes f(Separateurs{});
        QString erreur;
        const QString autre = m_dossier.filePath(QStringLiteral("ZZZZ"));
        QVERIFY(!f.ChargerStation(autre + QStringLiteral(".jpg"), autre, erreur));
        QVERIFY(erreur.contains(QDir::toNativeSeparators(autre + QStringLiteral(".jpg"))));
        QVERIFY(erreur.contains(QStringLiteral("plakodata")));
        QFile etl(m_base + QStringLiteral(".etl"));
        QVERIFY(etl.open(QIODevice::WriteOnly));
        etl.write(QByteArray(10, '\1'));
        etl.close();
        QVERIFY(f.ChargerStation(m_base + QStringLiteral(".jpg"), m_base, erreur));
        QVERIFY(!f.Etalonne());
        QVERIFY(QFile::remove(m_base + QStringLiteral(".etl")));
    }

    // A station of a data set the program may not write in (the installed one): its calibration
    // is kept in the user's folder and found there the next time.
    void etalonnageHorsDesDonnees()
    {
        QTemporaryDir ecrits;
        EmplacementsDonnees lieux;
        lieux.ecrits = ecrits.path();
        DefinirDossiers(DossiersPour(m_dossier.path(), false, lieux));
        const QString ecrit = QDir(Dossiers().ecritures).filePath(QStringLiteral("LHAS.etl"));
        QString erreur;
        {
            TAfCourbes f(Separateurs{});
            f.show();
            QVERIFY(f.ChargerStation(m_base + QStringLiteral(".jpg"), m_base, erreur));
            Etalonner(f, false);
            QVERIFY(f.Enregistrer1Click());
        }
        QVERIFY(!QFile::exists(m_base + QStringLiteral(".etl")));
        QCOMPARE(QFileInfo(ecrit).size(), 64);
        TAfCourbes g(Separateurs{});
        QVERIFY(g.ChargerStation(m_base + QStringLiteral(".jpg"), m_base, erreur));
        QVERIFY(g.Etalonne());
    }
    void cleanup() { DefinirDossiers({}); }
};

QTEST_MAIN(TestAfCourbes)
#include "tst_afCourbes.moc"
