#include "pairesPlaques.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace plako {

TPairesPlaques::TPairesPlaques(const ModelePlaques &modele, QWidget *parent)
    : QWidget(parent)
    , m_modele{modele.plaques, {}}
    , m_plaque(new QComboBox(this))
    , m_reference(new QComboBox(this))
    , m_pole(new QLabel(this))
{
    setObjectName(QStringLiteral("PairesPlaques"));
    m_plaque->setObjectName(QStringLiteral("Plaque"));
    m_reference->setObjectName(QStringLiteral("PlaqueReference"));
    m_pole->setObjectName(QStringLiteral("PoleRelatif"));
    const std::vector<PlaqueModele> &plaques = m_modele.plaques;
    std::vector<int> ordre(plaques.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::sort(ordre.begin(), ordre.end(),
              [&plaques](int a, int b) { return plaques[size_t(a)].nom.localeAwareCompare(plaques[size_t(b)].nom) < 0; });
    for (QComboBox *liste : {m_plaque, m_reference}) {
        for (int i : ordre)
            liste->addItem(plaques[size_t(i)].nom, i);
        liste->setCurrentIndex(-1);
        liste->setPlaceholderText(QStringLiteral("(choisir)"));
        connect(liste, &QComboBox::currentIndexChanged, this, &TPairesPlaques::Choix);
    }
    auto *formulaire = new QFormLayout(this);
    formulaire->setContentsMargins(0, 0, 0, 0);
    formulaire->addRow(QStringLiteral("Plaque"), m_plaque);
    formulaire->addRow(QStringLiteral("par rapport à"), m_reference);
    formulaire->addRow(m_pole);
}

bool TPairesPlaques::ChoisirPaire(const QString &plaque, const QString &reference)
{
    // Both lists hold the plates in the same order; no item holds -1.
    const int a = m_plaque->findData(m_modele.Indice(plaque)), b = m_plaque->findData(m_modele.Indice(reference));
    if (a < 0 || b < 0)
        return false;
    m_plaque->setCurrentIndex(a);
    m_reference->setCurrentIndex(b);
    return true;
}

void TPairesPlaques::Choix()
{
    if (m_plaque->currentIndex() < 0 || m_reference->currentIndex() < 0) {
        m_pole->clear();
        return;
    }
    const PoleEuler pole = PoleRelatif(m_modele.plaques[size_t(m_plaque->currentData().toInt())].pole,
                                       m_modele.plaques[size_t(m_reference->currentData().toInt())].pole);
    const QLocale locale = QLocale::system();
    if (pole.degresParMa == 0.0) {
        m_pole->setText(QStringLiteral("Pas de mouvement relatif (PB2002)"));
        return;
    }
    m_pole->setText(QStringLiteral("Pôle : %1° %2, %3° %4 ; %5 °/Ma (PB2002)")
                        .arg(locale.toString(std::abs(pole.latitude), 'f', 3), pole.latitude < 0 ? "S" : "N",
                             locale.toString(std::abs(pole.longitude), 'f', 3), pole.longitude < 0 ? "O" : "E",
                             locale.toString(pole.degresParMa, 'f', 4)));
    emit poleChoisi(pole.latitude, pole.longitude);
}

} // namespace plako
