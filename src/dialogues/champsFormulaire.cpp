#include "champsFormulaire.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace plako {

QWidget *AvecUnite(QWidget *champ, const QString &unite)
{
    auto *ligne = new QWidget;
    auto *l = new QHBoxLayout(ligne);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(champ);
    l->addWidget(new QLabel(unite));
    l->addStretch(1);
    return ligne;
}

QHBoxLayout *BoutonsOKAbandon(QDialog *dialogue, const QString &nomOK, const QString &nomAbandon)
{
    auto *ok = new QPushButton(QStringLiteral("OK"), dialogue);
    ok->setObjectName(nomOK);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialogue, &QDialog::accept);
    auto *abandon = new QPushButton(QStringLiteral("Abandon"), dialogue);
    abandon->setObjectName(nomAbandon);
    abandon->setAutoDefault(false);
    QObject::connect(abandon, &QPushButton::clicked, dialogue, &QDialog::reject);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(ok);
    boutons->addWidget(abandon);
    return boutons;
}

QValidator::State ChampEntier::validate(QString &texte, int &position) const
{
    const QValidator::State etat = QSpinBox::validate(texte, position);
    if (etat == QValidator::Invalid) {
        QString saisi = texte;
        if (!prefix().isEmpty() && saisi.startsWith(prefix()))
            saisi.remove(0, prefix().size());
        if (!suffix().isEmpty() && saisi.endsWith(suffix()))
            saisi.chop(suffix().size());
        emit const_cast<ChampEntier *>(this)->saisieRefusee(saisi.trimmed());
    }
    return etat;
}

} // namespace plako
