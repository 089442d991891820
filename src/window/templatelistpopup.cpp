#include "window/templatelistpopup.h"

#include "app/templatelist.h"
#include "rules/listplace.h"
#include "rules/previewtext.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace pastewren {

namespace {

// Long enough for a folder's first answer, or for the word that it is not answering.
constexpr qint64 kOpenWaitMs = 3000;

bool MovesInList(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

TemplateListPopup::TemplateListPopup(TemplateList& list, QWidget* chooser)
    : QFrame(chooser, Qt::Popup), m_list(list), m_chooser(chooser)
{
    setObjectName(QStringLiteral("lstTemplatesPopup"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // A click on the chooser's button while the list is open closes it, and only that.
    setAttribute(Qt::WA_NoMouseReplay);

    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setPlaceholderText(tr("Type to find a template"));
    txtFind->setAccessibleName(tr("Find a template"));
    txtFind->setClearButtonEnabled(false);

    lblNotice = new QLabel(this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setWordWrap(true);
    lblNotice->setContentsMargins(3, 2, 3, 2);
    lblNotice->setForegroundRole(QPalette::PlaceholderText);
    lblNotice->hide();

    lstTemplates = new QListView(this);
    lstTemplates->setObjectName(QStringLiteral("lstTemplates"));
    lstTemplates->setAccessibleName(tr("Templates"));
    // Every row as high as the first: a list of 100,000 names is laid out without measuring
    // each of them.
    lstTemplates->setUniformItemSizes(true);
    lstTemplates->setFocusPolicy(Qt::NoFocus);
    lstTemplates->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstTemplates->setTextElideMode(Qt::ElideRight);
    lstTemplates->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTemplates->setMouseTracking(true);
    lstTemplates->setModel(&list);

    lblPreview = new QLabel(this);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    // The template's own text, never read as rich text.
    lblPreview->setTextFormat(Qt::PlainText);
    lblPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPreview->setContentsMargins(3, 2, 3, 2);
    lblPreview->setFrameStyle(QFrame::NoFrame);
    lblPreview->setAutoFillBackground(true);
    lblPreview->setBackgroundRole(QPalette::AlternateBase);
    lblPreview->setAccessibleName(tr("Preview of the highlighted template"));
    lblPreview->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(txtFind);
    layout->addWidget(lblNotice);
    layout->addWidget(lstTemplates);
    layout->addWidget(lblPreview);
    setFocusProxy(txtFind);

    txtFind->installEventFilter(this);
    connect(txtFind, &QLineEdit::textChanged, this, &TemplateListPopup::OnTyped);
    connect(lstTemplates, &QListView::clicked, this,
            [this](const QModelIndex& index) { Accept(index.row()); });
    connect(lstTemplates, &QListView::entered, this, [this](const QModelIndex& index) {
        if (index.flags() & Qt::ItemIsEnabled)
            Highlight(index.row());
    });
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const int position = m_list.PositionAt(HighlightedRow());
        m_highlighted = position >= 0 ? m_list.Names().at(position) : QString();
    });
    connect(&list, &QAbstractItemModel::modelReset, this, &TemplateListPopup::OnListReset);
    connect(lstTemplates->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (isVisible())
                    emit highlighted(current.isValid() ? m_list.PositionAt(current.row()) : -1);
            });
}

void TemplateListPopup::ShowPreview(const QString& text, bool isTemplateText)
{
    m_previewText = text;
    m_previewIsText = isTemplateText;
    FillPreview();
}

void TemplateListPopup::FillPreview()
{
    // Each line as far as the preview's width reaches; a screen reader reads them whole.
    const QStringList lines =
        m_previewIsText ? PreviewLines(m_previewText) : QStringList{m_previewText};
    const QMargins margins = lblPreview->contentsMargins();
    const int width =
        std::max(1, m_chooser->width() - 2 * (frameWidth() + 1) - margins.left() - margins.right());
    QStringList shown;
    for (const QString& line : lines)
        shown << lblPreview->fontMetrics().elidedText(line, Qt::ElideRight, width);
    lblPreview->setText(shown.join(u'\n'));
    lblPreview->setAccessibleDescription(lines.join(u'\n'));
}

int TemplateListPopup::PreviewHeight() const
{
    const QMargins margins = lblPreview->contentsMargins();
    return kPreviewLines * lblPreview->fontMetrics().lineSpacing() + margins.top() +
           margins.bottom();
}

void TemplateListPopup::ShowNotice()
{
    const QString notice = m_list.Notice();
    lblNotice->setText(notice);
    lblNotice->setVisible(!notice.isEmpty());
    // The notice's own row stays in the list, for screen readers and the keys to pass over,
    // but is shown by the label alone.
    if (m_list.rowCount() > 0)
        lstTemplates->setRowHidden(0, m_list.PositionAt(0) < 0);
}

void TemplateListPopup::Open(bool forPick)
{
    if (isVisible())
        return;
    m_forPick = forPick;
    if (!m_list.Ready()) {
        m_openAsked.start();
        return;
    }
    m_openAsked.invalidate();
    ShowNow();
}

void TemplateListPopup::ShowNow()
{
    emit aboutToShow();
    Place();
    show();
    txtFind->setFocus();
    const int chosen = m_list.RowOf(m_list.Position());
    Highlight(chosen >= 0 ? chosen : m_list.FirstNameRow());
    // The highlight may be where it was when the list last closed: told all the same.
    emit highlighted(m_list.PositionAt(HighlightedRow()));
}

int TemplateListPopup::HighlightedRow() const
{
    const QModelIndex current = lstTemplates->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TemplateListPopup::Highlight(int row)
{
    if (row < 0) {
        lstTemplates->setCurrentIndex(QModelIndex());
        // A list reset drops the highlight without a word: the preview is told there is none.
        if (isVisible())
            emit highlighted(-1);
        return;
    }
    const QModelIndex index = m_list.index(row);
    lstTemplates->setCurrentIndex(index);
    lstTemplates->scrollTo(index);
}

void TemplateListPopup::OnTyped(const QString& typed)
{
    m_typing = true;
    m_list.SetTyped(typed);
    m_typing = false;
    if (!isVisible())
        return;
    // The best match is the first one, in name order.
    Highlight(m_list.FirstNameRow());
    Place();
}

void TemplateListPopup::OnListReset()
{
    ShowNotice();
    if (m_openAsked.isValid() && m_list.Ready()) {
        const bool inTime = !m_openAsked.hasExpired(kOpenWaitMs);
        m_openAsked.invalidate();
        if (inTime && m_chooser->isVisible())
            ShowNow();
        return;
    }
    if (!isVisible() || m_typing)
        return;
    // A new listing while the list is open: the keys go on from the name they were on.
    const int row = m_list.RowOf(m_list.Names().indexOf(m_highlighted));
    Highlight(row >= 0 ? row : m_list.FirstNameRow());
    Place();
}

void TemplateListPopup::Accept(int row)
{
    const int position = m_list.PositionAt(row);
    if (position < 0)
        return; // a line that only says something
    emit accepted(position);
    hide();
}

bool TemplateListPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtFind || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (MovesInList(key->key())) {
        QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(lstTemplates, &forwarded);
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Accept(HighlightedRow());
        return true;
    case Qt::Key_Escape:
        // The first Escape takes back what was typed; the next closes the list.
        if (txtFind->text().isEmpty())
            hide();
        else
            txtFind->clear();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

void TemplateListPopup::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit closed();
    m_forPick = false;
    // The next opening starts from the whole list.
    txtFind->clear();
}

void TemplateListPopup::Place()
{
    const bool notice = lblNotice->isVisibleTo(this);
    const int names = m_list.rowCount() - (notice ? 1 : 0);
    const int rows = std::clamp(names, 1, kVisibleRows);
    const int rowHeight = names > 0 ? lstTemplates->sizeHintForRow(m_list.FirstNameRow())
                                    : lstTemplates->fontMetrics().height();
    const int margins = 2 * (frameWidth() + 1);
    // The notice takes the lines it needs at the list's width, and the layout no fewer.
    const int noticeHeight = notice ? lblNotice->heightForWidth(m_chooser->width() - margins) : 0;
    lblNotice->setMinimumHeight(noticeHeight);
    // The preview below the names, while there are names to highlight.
    lblPreview->setVisible(names > 0);
    const int previewHeight = names > 0 ? PreviewHeight() : 0;
    lblPreview->setFixedHeight(previewHeight);
    const int height = txtFind->sizeHint().height() + noticeHeight + rows * rowHeight +
                       2 * lstTemplates->frameWidth() + previewHeight + margins;
    const QSize size(m_chooser->width(), height);
    const QRect chooser(m_chooser->mapToGlobal(QPoint(0, 0)), m_chooser->size());
    const QScreen* screen = m_chooser->screen();
    const QRect room =
        screen ? screen->availableGeometry() : chooser.united(QRect(chooser.bottomLeft(), size));
    setGeometry(QRect(PlaceList(chooser, size, room), size));
    FillPreview();
}

} // namespace pastewren
