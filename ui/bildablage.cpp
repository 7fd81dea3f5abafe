/*
 * Offers the Malflaeche picture through a context menu, to copy to the clipboard or to save as
 * PNG. The object is a child of the window and owns the menu's connections. speichern asks
 * dateiwahl for a path, which by default is a save dialog in the pictures folder and can be
 * replaced, then schreiben writes it. A failure is shown in a non-modal warning through melden.
 */
#include "bildablage.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include "malflaeche.h"

namespace {

QString wort(const char* text) { return QCoreApplication::translate("Bildablage", text); }

QString dialogwahl(QWidget* fenster) {
    const QString ort = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileDialog::getSaveFileName(fenster, wort("Bild speichern"), QDir(ort).filePath(QStringLiteral("kwiekreigen.png")),
                                        wort("PNG-Bild (*.png)"));
}

} // namespace

Bildablage::Bildablage(Malflaeche& flaeche, QWidget& fenster)
    : QObject(&fenster), dateiwahl(dialogwahl), flaeche_(flaeche), fenster_(fenster), menue_(new QMenu(&flaeche)) {
    connect(menue_->addAction(wort("Bild kopieren")), &QAction::triggered, this, &Bildablage::kopieren);
    connect(menue_->addAction(wort("Bild speichern…")), &QAction::triggered, this, &Bildablage::speichern);
    flaeche_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&flaeche_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menueZeigen(flaeche_.mapToGlobal(p)); });
}

QImage Bildablage::bild() const {
    // Pixels, not designed sizes: whoever takes the picture sees every one of them.
    QImage b = flaeche_.jetzt_rastern();
    // Otherwise an image at ratio 2 with 800x600 pixels would be taken as 400x300.
    b.setDevicePixelRatio(1.0);
    return b;
}

void Bildablage::kopieren() {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setImage(bild());
}

bool Bildablage::speichern() {
    // With no dateiwahl or a cancelled dialog, the path is empty and nothing is written or
    // reported.
    const QString pfad = dateiwahl ? dateiwahl(&fenster_) : QString();
    return !pfad.isEmpty() && schreiben(pfad);
}

bool Bildablage::schreiben(const QString& pfad) {
    // Straight into the chosen file: no second file beside it, not even for a moment.
    QFile datei(pfad);
    // Checked before open, because opening with Truncate creates the file.
    const bool war_da = datei.exists();
    QString grund;
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) grund = datei.errorString();
    else if (!bild().save(&datei, "PNG") || !datei.flush()) grund = datei.errorString();
    if (grund.isEmpty()) return true;
    datei.close();
    if (!war_da) datei.remove(); // nothing half written is left where there was nothing
    melden(wort("Das Bild konnte nicht nach %1 gespeichert werden: %2").arg(QDir::toNativeSeparators(pfad), grund));
    return false;
}

void Bildablage::menueZeigen(const QPoint& global) { menue_->popup(global); }

// Without a point, the menu opens at the centre of the surface.
void Bildablage::menueZeigen() { menueZeigen(flaeche_.mapToGlobal(flaeche_.rect().center())); }

void Bildablage::melden(const QString& text) {
    // Not modal: the swarm goes on behind it.
    if (meldung_) meldung_->close();
    meldung_ = new QMessageBox(QMessageBox::Warning, fenster_.windowTitle(), text, QMessageBox::Ok, &fenster_);
    meldung_->setAttribute(Qt::WA_DeleteOnClose);
    meldung_->setWindowModality(Qt::NonModal);
    meldung_->show();
}
