#include "repondeurs.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

RepondeurBoite::RepondeurBoite(QMessageBox::StandardButton bouton)
    : Repondeur<QMessageBox>([this, bouton](QMessageBox *boite) {
          m_texte = boite->text();
          if (QAbstractButton *b = boite->button(bouton))
              b->click();
          else
              boite->accept();
      })
{
}

std::function<void(QFileDialog *)> ChoisirFichier(const QString &chemin)
{
    return [chemin](QFileDialog *d) {
        auto *nom = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nom);
        nom->setText(chemin);
        QTest::keyClick(nom, Qt::Key_Return);
    };
}
