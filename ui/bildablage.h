#pragma once

#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Malflaeche;
class QMessageBox;
class QWidget;

// The plot's picture for the person to keep: to the clipboard, or as a PNG
// into a file chosen through the platform's file dialog; and the plot's
// context menu that offers both. The picture is the plot's device pixels,
// exactly as they are shown, so on a 200 % screen it has four pixels for each
// designed one. A file that cannot be written gets a message, and the program
// goes on.
class Bildablage : public QObject {
    Q_OBJECT
public:
    Bildablage(Malflaeche& flaeche, QWidget& fenster);

    QImage bild() const;
    void kopieren();
    // Asks for the file, then writes it; false where nothing was written.
    bool speichern();
    // The picture as a PNG into pfad and nowhere else; where that fails, the message.
    bool schreiben(const QString& pfad);
    // The context menu at a place on the screen; over the plot where the keyboard asked for it.
    void menueZeigen(const QPoint& global);
    void menueZeigen();

    // The file the person chooses, empty for none: the platform's dialog; tests put their own.
    std::function<QString(QWidget* fenster)> dateiwahl;
    QMenu& menue() { return *menue_; }
    QMessageBox* meldung() const { return meldung_.data(); }

private:
    void melden(const QString& text);

    Malflaeche& flaeche_;
    QWidget& fenster_;
    QMenu* menue_; // the plot's: it goes with it
    QPointer<QMessageBox> meldung_;
};
