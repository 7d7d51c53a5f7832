#include "ui/picture_window.h"

#include <QLabel>

#include "ui/support/about_pictures.h"

namespace quendral::ui {

PictureWindow::PictureWindow(QWidget* parent, ContentBuild build)
    : SecondaryWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("photo");
    setWindowTitle(QStringLiteral("设计院集体照"));
    setModal(true);
    setSizeGripEnabled(false);
    // With its frame the window measures about 640 x 480, a little less than the picture.
    resize(632, 446);
    if (build == ContentBuild::Immediate) ensureContent();
}

void PictureWindow::buildContent() {
    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(groupPicture());
    // The picture keeps its size: a smaller window shows its top-left part, a larger one
    // leaves the rest of the window empty.
    image->setGeometry(0, 0, image->pixmap().width(), image->pixmap().height());
}

}  // namespace quendral::ui
