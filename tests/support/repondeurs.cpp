#include "repondeurs.h"

#include <QAbstractButton>
#include <QMessageBox>

RepondeurBoite::RepondeurBoite(int bouton)
{
    m_minuteur.setInterval(10);
    connect(&m_minuteur, &QTimer::timeout, this, [this, bouton] {
        if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            m_texte = boite->text();
            if (QAbstractButton *b = boite->button(QMessageBox::StandardButton(bouton)))
                b->click();
            else
                boite->accept();
            m_minuteur.stop();
        }
    });
    m_minuteur.start();
}
