#pragma once
// Answerers of the modal windows a test opens through the real widgets: message boxes and any
// other dialog, answered once it is open.
#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class RepondeurBoite : public QObject {
public:
    // Answers the next modal message box with `bouton` (OK by default) and keeps its text.
    explicit RepondeurBoite(int bouton = 0x00000400 /* QMessageBox::Ok */);
    QString Texte() const { return m_texte; }

private:
    QTimer m_minuteur;
    QString m_texte;
};

// Answers the modal dialogs of type D with `reponse`, again while one stays open.
template<class D> class Repondeur : public QObject {
public:
    explicit Repondeur(std::function<void(D *)> reponse)
    {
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
