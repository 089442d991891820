#pragma once

#include <QObject>
#include <QStringList>

#include <array>

class QAction;
class QMenu;
class QWidget;

namespace pastewren {

// The strip's only menu, shown as a popup on a right press. Its snippet slots are filled afresh
// before every showing.
class PopupMenu final : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlotCount = 8;
    // "More" lists its snippets directly up to this many; beyond that it holds submenus of this
    // many each, so that a huge folder neither stalls the menu nor leaves a snippet out of reach.
    static constexpr int kMoreGroupSize = 400;

    // The menu belongs to the owner window and goes with it.
    explicit PopupMenu(QWidget* owner);

    // Puts the first eight names in the slots, "Not Set" and greyed in the rest. Any further
    // names go, in the same order, into a "More" submenu after the last slot.
    void FillSnippetSlots(const QStringList& names);

    // Says at the top of the Snippets submenu that the folder is not answering, with every slot
    // "Not Set" and greyed, until the slots are filled again.
    void ShowNotAnswering();

    // The display name a snippet item stands for: the slots first, then "More".
    QString SnippetName(int index) const;
    qsizetype SnippetCount() const { return m_names.size(); }

    // Builds the "More" items now rather than when the submenu is first opened.
    void FillMoreSnippets();

    QMenu* mnuHelp;
    QMenu* mnuSnippets;
    QAction* mnuSnippetsNotice; // greyed; shown only while the folder does not answer
    QAction* mnuSnippetsHint;   // greyed; says where snippets come from while there are none
    std::array<QAction*, kSlotCount> mnuSnippet{};
    QMenu* mnuMoreSnippets;
    QAction* mnuSnippetsFolder;
    QAction* mnuTemplateFolder;
    QAction* mnuNewTemplate;  // greyed while the clipboard holds no text
    QAction* mnuNewSnippet;   // greyed while the clipboard holds no text
    QAction* mnuEditTemplate; // greyed while no template is chosen
    QAction* mnuorhjkd;
    QAction* mnuPastewrenHelp;
    QAction* mnufghjcn;
    QAction* mnuAbout;
    QAction* mnuVisitWebsite;
    QAction* mnuEmailAuthor;
    QAction* mnuStartAtLogin; // ticked while the desktop starts this copy at login
    QAction* mnukjdfgn;
    QAction* mnuExit;

signals:
    // Chosen with Shift held, the snippet is meant to be edited rather than copied: the strip
    // asks the desktop which.
    void snippetChosen(int index);

private:
    void AddSnippetItems(QMenu* menu, qsizetype from, qsizetype to);

    QStringList m_names;
    bool m_moreFilled = false;
};

} // namespace pastewren
