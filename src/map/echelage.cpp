#include "echelage.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace plako {

TEchage::TEchage(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_legende(new QLabel(this))
{
    setObjectName(QStringLiteral("Echage"));
    setWindowTitle(QStringLiteral("Légende"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
    m_legende->setObjectName(QStringLiteral("legende"));
    m_legende->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_legende->setAccessibleName(QStringLiteral("Légende"));
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->addWidget(m_legende);
    colonne->setSizeConstraint(QLayout::SetFixedSize);
}

bool TEchage::ChargerLegende(const QString &fichier, QString *erreur)
{
    QImageReader lecteur(fichier);
    const QImage image = lecteur.read();
    if (image.isNull()) {
        if (erreur)
            *erreur = lecteur.errorString();
        return false;
    }
    m_legende->setPixmap(QPixmap::fromImage(image));
    return true;
}

bool TEchage::ALegende() const
{
    return !m_legende->pixmap().isNull();
}

void TEchage::PlacerContre(const QWidget &carte)
{
    adjustSize();
    const QRect cadre = carte.frameGeometry();
    move(cadre.right() - frameGeometry().width() + 1, cadre.top());
}

} // namespace plako
