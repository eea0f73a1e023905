#include "SaisiText.h"

#include "balisesSaisie.h"
#include "couleurs.h"

#include <QButtonGroup>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace plako {

namespace {

// Caption, object name and caption font of each style button.
struct BoutonStyleDef {
    const char *legende;
    const char *nom;
    const char *description;
};
constexpr std::array<BoutonStyleDef, 5> Boutons = {{
    {"g", "gras", "gras"},
    {"i", "italique", "italique"},
    {"s", "souligne", "souligné"},
    {"2", "exposant", "exposant"},
    {"i", "indice", "indice"},
}};

void AlignerTout(QTextEdit *texte, Qt::Alignment a)
{
    texte->setAlignment(a);
    QTextCursor tout(texte->document());
    tout.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(a);
    tout.mergeBlockFormat(f);
}

} // namespace

TSaisieTexte::TSaisieTexte(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Saisie d'un texte"));
    setObjectName(QStringLiteral("SaisieTexte"));
    m_police = QFont(QStringLiteral("Arial"), 10);

    m_texte = new QTextEdit(this);
    m_texte->setObjectName(QStringLiteral("TexteSaisi"));
    m_texte->setAcceptRichText(false);
    m_texte->setLineWrapMode(QTextEdit::NoWrap);
    m_texte->setAccessibleName(QStringLiteral("Texte"));

    auto *groupe = new QGroupBox(QStringLiteral("Alignement"), this);
    groupe->setObjectName(QStringLiteral("Alignement"));
    auto *lignesAlign = new QVBoxLayout(groupe);
    m_alignement = new QButtonGroup(this);
    const std::array<QString, 3> legendes = {QStringLiteral("à gauche"), QStringLiteral("centré"),
                                             QStringLiteral("à droite")};
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(legendes[std::size_t(i)], groupe);
        lignesAlign->addWidget(radio);
        m_alignement->addButton(radio, i);
    }
    m_alignement->button(0)->setChecked(true);
    connect(m_alignement, &QButtonGroup::idClicked, this, &TSaisieTexte::AlignementClick);

    auto *styles = new QHBoxLayout;
    for (int i = 0; i < NombreStylesBalise; ++i) {
        auto *b = new QToolButton(this);
        b->setText(QString::fromLatin1(Boutons[std::size_t(i)].legende));
        b->setObjectName(QString::fromLatin1(Boutons[std::size_t(i)].nom));
        b->setAccessibleName(QString::fromUtf8(Boutons[std::size_t(i)].description));
        b->setToolTip(b->accessibleName());
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);   // the selection of the input area stays in view
        b->setFixedSize(28, 28);
        QFont f = b->font();
        f.setBold(i == BaliseGras);
        f.setItalic(i == BaliseItalique);
        f.setUnderline(i == BaliseSouligne);
        if (i >= BaliseExposant)
            f.setPointSizeF(f.pointSizeF() * 0.75);
        b->setFont(f);
        connect(b, &QToolButton::clicked, this, [this, i] { StyleClick(i); });
        m_styles[std::size_t(i)] = b;
        styles->addWidget(b, 0, i == BaliseExposant ? Qt::AlignTop : i == BaliseIndice ? Qt::AlignBottom : Qt::Alignment());
    }

    auto *fonte = new QPushButton(QStringLiteral("Fonte"), this);
    fonte->setObjectName(QStringLiteral("Fonte"));
    connect(fonte, &QPushButton::clicked, this, [this] { ChoisirPolice(this); });
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(false);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *annuler = new QPushButton(QStringLiteral("Abandon"), this);
    annuler->setObjectName(QStringLiteral("Abandon"));
    annuler->setAutoDefault(false);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);

    auto *aide = new QLabel(QStringLiteral("Agrandir la taille de la fenêtre si besoin (longue ligne)"), this);

    auto *droite = new QVBoxLayout;
    droite->addLayout(styles);
    droite->addWidget(fonte);
    droite->addStretch();
    auto *boutons = new QVBoxLayout;
    boutons->addWidget(ok);
    boutons->addWidget(annuler);
    boutons->addStretch();
    auto *bas = new QHBoxLayout;
    bas->addWidget(groupe);
    bas->addLayout(droite);
    bas->addStretch();
    bas->addLayout(boutons);

    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(m_texte, 1);
    colonne->addLayout(bas);
    colonne->addWidget(aide);
    resize(460, 300);
}

void TSaisieTexte::Preparer(TColor32 couleurTexte, TColor32 couleurFond)
{
    m_couleurTexte = couleurTexte;
    QPalette p = m_texte->palette();
    p.setColor(QPalette::Text, VersQColor(couleurTexte));
    p.setColor(QPalette::Base, VersQColor(couleurFond));
    m_texte->setPalette(p);
    m_texte->setFont(m_police);
}

QStringList TSaisieTexte::Lignes() const
{
    QString t = m_texte->toPlainText();
    if (t.isEmpty())
        return {};
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.split(QLatin1Char('\n'));
}

int TSaisieTexte::Alignement() const
{
    return m_alignement->checkedId();
}

void TSaisieTexte::DefinirPolice(const QFont &police)
{
    m_police = police;
    m_texte->setFont(police);
}

TFonte TSaisieTexte::FonteSaisie() const
{
    return TFonte::DepuisQFont(m_texte->font(), m_couleurTexte);
}

void TSaisieTexte::AlignementClick(int alignement)
{
    static constexpr std::array<Qt::Alignment, 3> a = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    AlignerTout(m_texte, a[std::size_t(std::clamp(alignement, 0, 2))]);
}

void TSaisieTexte::ChoisirPolice(QWidget *parent)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, m_police, parent, QStringLiteral("Fonte"));
    if (ok)
        DefinirPolice(f);
}

void TSaisieTexte::StyleClick(int style)
{
    QTextCursor c = m_texte->textCursor();
    const int debut = c.selectionStart();
    const TBasculeBalise b = BasculerBalise(m_texte->toPlainText(), debut, c.selectionEnd() - debut, style,
                                            m_styles[std::size_t(style)]->isChecked());
    QTextCursor e(m_texte->document());
    e.beginEditBlock();
    for (const TEditionTexte &ed : b.editions) {
        e.setPosition(ed.position);
        e.setPosition(ed.position + ed.retirer, QTextCursor::KeepAnchor);
        e.insertText(ed.inserer);
    }
    e.endEditBlock();
    c.setPosition(b.debutSelection);
    c.setPosition(b.debutSelection + b.longueurSelection, QTextCursor::KeepAnchor);
    m_texte->setTextCursor(c);
    m_texte->setFocus();
}

} // namespace plako
