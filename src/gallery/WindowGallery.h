#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;
struct WindowContext;

// The windows built so far, each as it first appears to the operator. zezectl's gallery saves a
// picture of each; a new window joins with one line in WindowGallery.cpp.
struct GalleryWindow {
    QString className;
    // A new window on the context, not yet shown.
    std::function<QWidget *(WindowContext &ctx)> create;
    // Optional: runs after the window was shown, to bring it into a telling state.
    std::function<void(QWidget &window)> prepare;
};

const std::vector<GalleryWindow> &galleryWindows();

// Shows each window of the gallery offscreen and saves outDir/<class name>.png. Returns the
// files written; a window whose picture cannot be saved is named in *failed.
QStringList saveGallery(WindowContext &ctx, const QString &outDir, QStringList *failed);
