#include "CLegEch.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace plako {

namespace {

const QString TexteVoir = QStringLiteral("voir instructions");
const QString TexteMasquer = QStringLiteral("masquer instructions");

// A label that acts on a click, like a link.
class EtiquetteCliquable : public QLabel {
public:
    EtiquetteCliquable(const QString &texte, QWidget *parent, std::function<void()> action)
        : QLabel(texte, parent), m_action(std::move(action))
    {
        setCursor(Qt::PointingHandCursor);
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        setForegroundRole(QPalette::Link);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        m_action();
    }

private:
    std::function<void()> m_action;
};

} // namespace

TContLegEch::TContLegEch(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Positionner le texte"));
    setObjectName(QStringLiteral("ContLegEch"));
    setModal(false);

    auto *groupe = new QGroupBox(QStringLiteral("Transparent "), this);
    groupe->setObjectName(QStringLiteral("Transparence"));
    auto *choix = new QHBoxLayout(groupe);
    m_transparence = new QButtonGroup(this);
    auto *oui = new QRadioButton(QStringLiteral("Oui"), groupe);
    auto *non = new QRadioButton(QStringLiteral("Non"), groupe);
    oui->setChecked(true);
    choix->addWidget(oui);
    choix->addWidget(non);
    m_transparence->addButton(oui, 0);
    m_transparence->addButton(non, 1);
    connect(m_transparence, &QButtonGroup::idClicked, this, [this](int id) { emit TransparenceClick(id == 0); });

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] {
        m_bouton = FermeOK;
        accept();
    });
    auto *annuler = new QPushButton(QStringLiteral("Abandon"), this);
    annuler->setObjectName(QStringLiteral("Abandon"));
    annuler->setAutoDefault(false);
    connect(annuler, &QPushButton::clicked, this, [this] {
        m_bouton = FermeAnnuler;
        reject();
    });

    m_voir = new EtiquetteCliquable(TexteVoir, this, [this] { VoirInstructionsClick(); });
    m_voir->setObjectName(QStringLiteral("VoirInstructions"));
    m_instructions = new QLabel(QStringLiteral("Choisir le mode de \r\ntransparence, positionner\r\nla légende avec la "
                                               "souris\r\net Valider (OK).")
                                    .remove(QLatin1Char('\r')),
                                this);
    m_instructions->setObjectName(QStringLiteral("Instructions"));
    QFont gras = m_instructions->font();
    gras.setBold(true);
    m_instructions->setFont(gras);
    m_instructions->hide();

    auto *boutons = new QVBoxLayout;
    boutons->addWidget(ok);
    boutons->addWidget(annuler);
    auto *haut = new QHBoxLayout;
    haut->addWidget(groupe);
    haut->addLayout(boutons);
    auto *colonne = new QVBoxLayout(this);
    colonne->setSizeConstraint(QLayout::SetFixedSize);   // the dialog grows and shrinks with the instructions
    colonne->addLayout(haut);
    colonne->addWidget(m_voir);
    colonne->addWidget(m_instructions);
}

bool TContLegEch::Transparent() const
{
    return m_transparence->checkedId() == 0;
}

bool TContLegEch::InstructionsVisibles() const
{
    return !m_instructions->isHidden();
}

void TContLegEch::VoirInstructionsClick()
{
    const bool montrer = m_instructions->isHidden();
    m_instructions->setVisible(montrer);
    m_voir->setText(montrer ? TexteMasquer : TexteVoir);
}

void TContLegEch::done(int resultat)
{
    const Fermeture comment = m_bouton;
    m_bouton = FermeSansBouton;
    QDialog::done(resultat);
    emit Ferme(comment);
}

} // namespace plako
