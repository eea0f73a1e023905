#include "boitesMessages.h"

#include <QAbstractButton>

#include <cerrno>
#include <cstring>

namespace plako {

namespace {

struct RaisonSysteme {
    int code;
    const char *francais;
};

// The reasons a file operation meets most, by their error code.
constexpr RaisonSysteme Raisons[] = {
    {EACCES, "permission refusée"},
    {EPERM, "opération non permise"},
    {ENOENT, "fichier ou dossier introuvable"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {EISDIR, "c'est un dossier"},
    {EEXIST, "le fichier existe déjà"},
    {ENOSPC, "plus de place sur le disque"},
    {EDQUOT, "quota de disque dépassé"},
    {EROFS, "support en lecture seule"},
    {ENFILE, "trop de fichiers ouverts sur le système"},   // before EMFILE, whose words begin its own
    {EMFILE, "trop de fichiers ouverts"},
    {ENAMETOOLONG, "nom de fichier trop long"},
    {EIO, "erreur d'entrée/sortie"},
    {EFBIG, "fichier trop gros"},
    {EBUSY, "ressource occupée"},
    {ETXTBSY, "fichier occupé"},
    {ELOOP, "trop de liens symboliques"},
    {ENXIO, "périphérique introuvable"},   // before ENODEV, whose words begin its own
    {ENODEV, "périphérique introuvable"},
    {EINVAL, "argument invalide"},
    {ENOMEM, "mémoire insuffisante"},
};

} // namespace

QString RaisonsEnFrancais(QString texte)
{
    for (const RaisonSysteme &r : Raisons) {
        // The words Qt writes for this code (its own translation for a few, the C library's in the
        // language of the messages for the others), and the C library's alone.
        for (const QString &systeme : {qt_error_string(r.code), QString::fromLocal8Bit(std::strerror(r.code))})
            if (!systeme.isEmpty())
                texte.replace(systeme, QString::fromUtf8(r.francais));
    }
    return texte.replace(QStringLiteral("Unknown error"), QStringLiteral("erreur inconnue"));
}

void MessageErreur(QWidget *parent, const QString &texte)
{
    Question(parent, QMessageBox::Critical, QStringLiteral("Erreur"), RaisonsEnFrancais(texte), QMessageBox::Ok);
}

QMessageBox::StandardButton Question(QWidget *parent, QMessageBox::Icon genre, const QString &titre,
                                     const QString &texte, QMessageBox::StandardButtons boutons)
{
    QMessageBox boite(genre, titre, texte, boutons, parent);
    const struct {
        QMessageBox::StandardButton bouton;
        const char *texte;
    } noms[] = {{QMessageBox::Ok, "OK"}, {QMessageBox::Yes, "&Oui"}, {QMessageBox::No, "&Non"},
                {QMessageBox::Cancel, "&Abandon"}};
    for (const auto &n : noms)
        if (QAbstractButton *b = boite.button(n.bouton))
            b->setText(QString::fromUtf8(n.texte));
    return QMessageBox::StandardButton(boite.exec());
}

bool Confirmer(QWidget *parent, const QString &question)
{
    return Question(parent, QMessageBox::Question, QStringLiteral("Confirmation"), question,
                    QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace plako
