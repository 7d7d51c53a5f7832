#include "ui/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "ui/support/app_title.h"

namespace quendral::ui {

namespace {

const QUrl& contentsPage() {
    static const QUrl page(QStringLiteral("qrc:/help/index.html"));
    return page;
}

}  // namespace

QUrl helpPageOf(sheet::Field field, sheet::DesignBasis basis) {
    using sheet::Field;
    const sheet::Kind kind = sheet::info(field).kind;
    if (kind == sheet::Kind::Hidden) return {};
    const bool gradeOfCurrentCode = basis == sheet::DesignBasis::Gb50010_2010 &&
                                    (field == Field::ConcreteGrade || field == Field::SteelGrade);
    const char* page = "results.html";
    if (sheet::belongsToCurrentCode(field) || gradeOfCurrentCode) {
        page = "current_code.html";
    } else if (kind == sheet::Kind::Input) {
        page = "inputs.html";
    }
    QUrl url(QStringLiteral("qrc:/help/") + QString::fromUtf8(page));
    url.setFragment(QString::fromUtf8(sheet::name(field).data(),
                                      static_cast<qsizetype>(sheet::name(field).size())));
    return url;
}

QUrl beamHelpPage() { return QUrl(QStringLiteral("qrc:/help/landing_beam.html")); }

QUrl beamHelpPageOf(sheet::BeamField field) {
    QUrl url = beamHelpPage();
    const std::string_view name = sheet::name(field);
    url.setFragment(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return url;
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("helpWindow");
    setWindowTitle(QStringLiteral("%1 帮助").arg(QString::fromUtf8(kApplicationTitle)));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("helpBrowser");
    browser_->setOpenExternalLinks(true);
    // One look for every page, whatever each page links.
    QFile styleSheet(QStringLiteral(":/help/help.css"));
    if (styleSheet.open(QIODevice::ReadOnly)) {
        browser_->document()->setDefaultStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    }

    auto* contents = new QPushButton(style()->standardIcon(QStyle::SP_DirHomeIcon),
                                     QStringLiteral("目录(&T)"), this);
    auto* back = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack),
                                 QStringLiteral("后退(&B)"), this);
    auto* forward = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward),
                                    QStringLiteral("前进(&F)"), this);
    auto* close = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                  QStringLiteral("关闭(&C)"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { browser_->setSource(contentsPage()); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    const int em = fontMetrics().averageCharWidth();
    resize(em * 130, fontMetrics().height() * 44);
}

void HelpWindow::showContents() { showPage(contentsPage()); }

void HelpWindow::showPage(const QUrl& page) {
    browser_->setSource(page);
    if (!isVisible()) centreOnOwner();
    show();
    raise();
    // Asked of the window itself: activateWindow() takes the window for active already while
    // the main window that owns it is, and would leave the keyboard with the main window.
    if (QWindow* handle = windowHandle()) handle->requestActivate();
}

void HelpWindow::centreOnOwner() {
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner) return;
    QRect place(QPoint(), size());
    // The whole window on the owner's screen, no larger than the screen.
    const QScreen* screen = owner->screen();
    if (screen) place.setSize(place.size().boundedTo(screen->availableGeometry().size()));
    place.moveCenter(owner->geometry().center());
    if (screen) {
        const QRect area = screen->availableGeometry();
        place.moveRight(std::min(place.right(), area.right()));
        place.moveBottom(std::min(place.bottom(), area.bottom()));
        place.moveLeft(std::max(place.left(), area.left()));
        place.moveTop(std::max(place.top(), area.top()));
    }
    setGeometry(place);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quendral::ui
