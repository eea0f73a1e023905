#include "aproposCarte.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plako {

QFrame *CreerApropos(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("Apropos"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(4);
    panel->setAutoFillBackground(true);

    auto *colonne = new QVBoxLayout(panel);
    colonne->setContentsMargins(24, 24, 24, 24);
    auto *titre = new QLabel(QStringLiteral("A propos de Plakostra"), panel);
    QFont police = titre->font();
    police.setBold(true);
    police.setPointSizeF(police.pointSizeF() * 1.6);
    titre->setFont(police);
    titre->setAlignment(Qt::AlignCenter);
    colonne->addWidget(titre);

    auto *texte = new QLabel(panel);
    texte->setWordWrap(true);
    texte->setTextFormat(Qt::RichText);
    texte->setText(QStringLiteral(
        "<p align='center'>Logiciel d'enseignement de la tectonique des plaques, "
        "écrit par l'équipe Plakostra.</p>"
        "<p><b>Données fournies avec le logiciel</b></p><ul>"
        "<li>Relief et bathymétrie : ETOPO5, National Geophysical Data Center de la NOAA "
        "(domaine public) ; la grille d'altitudes au 1/6 de degré en est la moyenne par "
        "maille, hors des terres basses, le relief ombré des fonds de carte en est calculé.</li>"
        "<li>Altitude des terres basses de la grille : ETOPO1 (Amante et Eakins, 2009, "
        "doi:10.7289/V5C8276M, domaine public) au 1/6 de degré, modèle lissé calculé par le "
        "service ICGEM du GFZ (données Fatiando a Terra, CC BY 4.0), jusqu'à 300 m, mêlé à "
        "ETOPO5 jusqu'à 600 m.</li>"
        "<li>Relief fin des terres émergées des fonds de carte : dalles de relief à 2′ de "
        "l'atlas Marble (KDE, LGPL 2.1 ou ultérieure), converties en altitudes par une courbe "
        "mesurée sur ETOPO5.</li>"
        "<li>Traits de côte et frontières : Natural Earth (domaine public).</li>"
        "<li>Glaciers, calottes et lacs : Natural Earth (domaine public), au 1/50 000 000, "
        "dans la version de l'atlas Marble.</li>"
        "<li>Séismes : catalogue ComCat de l'ANSS, USGS (séismes de magnitude 5 ou plus, "
        "2013-2023, domaine public).</li>"
        "<li>Volcans : Global Volcanism Program, Volcanoes of the World 4.9.0, Smithsonian "
        "Institution (doi:10.5479/si.GVP.VOTW4-2013).</li>"
        "<li>Stations GPS : vitesses mesurées MIDAS du Nevada Geodetic Laboratory (Blewitt et "
        "al., 2016, doi:10.1002/2015JB012552 ; Blewitt et al., 2018, "
        "doi:10.1029/2018EO104623).</li>"
        "<li>Population : Gridded Population of the World v4.11, CIESIN, Columbia University "
        "(2020, CC BY 4.0, doi:10.7927/H4JW8BX5) ; les comptes par demi-degré y sont répartis "
        "entre les mailles d'un quart de degré selon leur surface de terres (Natural Earth), "
        "jamais sur la mer.</li>"
        "<li>Âge des fonds océaniques : Müller et al., 2008 (doi:10.1029/2007GC001743), grille "
        "filtrée à 20′ ; couleurs de l'échelle fournie.</li>"
        "<li>Limites des plaques, vitesses relatives et pôles eulériens : modèle PB2002 de "
        "P. Bird (2003, doi:10.1029/2001GC000252), fichiers convertis par H. Ahlenius, Nordpil "
        "(ODC-By 1.0) ; pôles NUVEL-1A (DeMets et al., 1994) pour les grandes plaques.</li></ul>"
        "<p><b>Catalogues que le logiciel sait lire</b></p><ul>"
        "<li>Vitesses et séries temporelles GPS du Jet Propulsion Laboratory (NASA), vitesses "
        "MIDAS du Nevada Geodetic Laboratory, fichiers « .vel » d'EarthScope (UNAVCO).</li>"
        "<li>Catalogue de séismes de l'ANSS (Advanced National Seismic System, USGS), en texte, "
        "CSV ou GeoJSON.</li>"
        "<li>« Volcanoes of the World », Global Volcanism Program de la Smithsonian "
        "Institution.</li>"
        "<li>Âge des fonds océaniques (image UNAVCO), topographie ETOPO10 de la NOAA, "
        "base de population LandScan.</li></ul>"));
    colonne->addWidget(texte, 1);

    auto *ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("Button3"));
    QObject::connect(ok, &QPushButton::clicked, panel, &QWidget::hide);
    colonne->addWidget(ok, 0, Qt::AlignHCenter);

    panel->hide();
    return panel;
}

} // namespace plako
