#pragma once
// How the window tests answer the modal windows they open through the real widgets: an answerer
// looks every 10 ms for an open modal window of its type and answers it, for as long as it lives.
// Declare it in a scope around the command that opens the window.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Answers each modal window of type D that opens while it lives with `reponse`, which closes it
// (accept, reject, a button); Vu() says whether one opened.
template<class D> class Repondeur : public QObject {
public:
    explicit Repondeur(std::function<void(D *)> reponse)
    {
        // A timer does not fire again while its handler runs: a window opened by `reponse` itself
        // is answered by another answerer, which has its own timer.
        m_minuteur.setInterval(10);
        connect(&m_minuteur, &QTimer::timeout, this, [this, reponse] {
            if (auto *d = qobject_cast<D *>(QApplication::activeModalWidget())) {
                m_vu = true;
                reponse(d);
            }
        });
        m_minuteur.start();
    }
    bool Vu() const { return m_vu; }

private:
    QTimer m_minuteur;
    bool m_vu = false;
};

// Answers the message boxes with `bouton` (the box is accepted when it has no such button) and
// keeps the text of the last one.
class RepondeurBoite : public Repondeur<QMessageBox> {
public:
    explicit RepondeurBoite(QMessageBox::StandardButton bouton = QMessageBox::Ok);
    QString Texte() const { return m_texte; }

private:
    QString m_texte;
};

// The answer to a file dialog that types `chemin` into its name field and presses Enter.
std::function<void(QFileDialog *)> ChoisirFichier(const QString &chemin);
