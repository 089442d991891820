#pragma once

#include <QObject>
#include <QStringList>
#include <QStringView>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace pastewren {

// The strip's only menu, shown as a popup on a right press. Its snippet slots are filled afresh
// before every showing.
//
// Each group of the Snippets folder (a sub-folder) is a submenu of Snippets, and its groups are
// submenus of it, as the folders nest. In every menu of snippets the groups come first, in name
// order, then the snippets: the first eight, then "More" with the rest. Snippets itself keeps its
// eight slots, "Not Set" where there is no snippet; a group lists only what it holds.
class PopupMenu final : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlotCount = 8;
    // "More" lists its snippets directly up to this many; beyond that it holds submenus of this
    // many each, so that a huge folder neither stalls the menu nor leaves a snippet out of reach.
    static constexpr int kMoreGroupSize = 400;

    // The menu belongs to the owner window and goes with it.
    explicit PopupMenu(QWidget* owner);

    // Puts the first eight names of the folder's own snippets in the slots, "Not Set" and greyed
    // in the rest. Any further names go, in the same order, into a "More" submenu after the last
    // slot, and the folder's groups into submenus above the first. The names are the listed ones:
    // paths in the folder, '/' between the levels.
    void FillSnippetSlots(const QStringList& names);

    // Says at the top of the Snippets submenu that the folder is not answering, with every slot
    // "Not Set" and greyed, until the slots are filled again.
    void ShowNotAnswering();

    // The name of the snippet at a position in the listing, as the user reads it
    // ("Support › Refund"). The slots stand for the first positions where there are no groups.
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
    // The groups of the Snippets folder, above the slots, in name order.
    QList<QMenu*> mnuSnippetGroups;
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
    // The snippet at this position in the listing. Chosen with Shift held, it is meant to be
    // edited rather than copied: the strip asks the desktop which.
    void snippetChosen(int index);

private:
    // The snippets of one folder: the listing's positions from `from` to `to` share the path
    // before `level`, where this folder's own names begin.
    struct Folder {
        qsizetype from = 0;
        qsizetype to = 0;
        qsizetype level = 0;
    };
    struct Group {
        QStringView name;
        Folder folder;
    };
    // Positions in the listing, shared by the submenus that show them.
    using Positions = std::shared_ptr<const std::vector<int>>;
    // The folder's groups, in order, and the positions of its own snippets.
    void Split(const Folder& folder, std::vector<Group>& groups, std::vector<int>& files) const;
    // Adds a group's submenu to a menu, before an item or at its end; it is filled when it is
    // first opened.
    QMenu* AddGroupMenu(QMenu* menu, const Group& group, QAction* before = nullptr);
    void FillGroup(QMenu* menu, const Folder& folder);
    // Fills a "More" submenu with the snippets at these positions beyond the first eight.
    void FillMore(QMenu* more, const Positions& files, qsizetype level);
    void AddSnippetItems(QMenu* menu, const Positions& files, std::size_t from, std::size_t to,
                         qsizetype level);
    // A snippet's name in its own menu, without the groups above it.
    QString Caption(int position, qsizetype level) const;
    // Takes away a menu's items and the submenus made among them.
    static void RemoveItems(QMenu* menu);

    QStringList m_names;
    // Counts the listings shown: what a menu made for an earlier one does is dropped.
    quint64 m_listingNumber = 0;
    // The positions of the Snippets folder's own snippets.
    Positions m_files = std::make_shared<const std::vector<int>>();
    bool m_moreFilled = false;
};

} // namespace pastewren
