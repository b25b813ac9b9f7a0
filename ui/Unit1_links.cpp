// Cross-references: the names under "См. также" that are topics of either volume are links; a
// click opens the topic as a click on its name in the index does, switching the volume first.
#include <QTabWidget>
#include <QToolButton>

#include "Unit1.h"
#include "list_box.h"
#include "prebuilt.h"
#include "text.h"
#include "topic_links.h"

const catalogue::TopicNames& TForm1::topicNamesOf(const catalogue::VolumeKind& kind) {
    catalogue::TopicNames& names = kind.resource == catalogue::functions_volume().resource ? functionNames_ : messageNames_;
    // The store never changes, so an index serves every later load of its volume: the one the
    // build made where the store has it, otherwise one built from the volume's topics.
    if (!names.indexed()) {
        const std::string_view bytes = volumes_.get(kind.resource);
        if (const auto prebuilt = catalogue::PrebuiltCatalogue::open(volumes_.prebuilt(kind.resource), bytes, kind))
            names.index(*prebuilt);
        else if (kind.resource == selectedVolume().resource) names.index(topics);
        else names.index(bytes, kind);
    }
    return names;
}

void TForm1::markLinks(std::size_t first, std::size_t end) {
    const catalogue::VolumeKind& here = selectedVolume();
    const catalogue::VolumeKind& other =
        &here == &catalogue::functions_volume() ? catalogue::messages_volume() : catalogue::functions_volume();
    std::vector<TopicLinks::Link> links;
    linkTargets_.clear();
    for (const catalogue::SeeAlsoName& name : catalogue::see_also_names(volumelines, first, end)) {
        // A name of both volumes means the loaded one's topic.
        int resource = here.resource;
        std::optional<std::size_t> topic = topicNamesOf(here).find(name.name);
        if (!topic) {
            resource = other.resource;
            topic = topicNamesOf(other).find(name.name);
        }
        if (!topic) continue;
        links.push_back({static_cast<int>(name.line), static_cast<int>(name.start), static_cast<int>(name.name.size()),
                         fromCp1251(name.name)});
        linkTargets_.push_back({resource, static_cast<int>(*topic)});
    }
    paneLinks->set(std::move(links));
}

void TForm1::followLink(int link) {
    if (link < 0 || static_cast<std::size_t>(link) >= linkTargets_.size()) return;
    const LinkTarget target = linkTargets_[static_cast<std::size_t>(link)];  // the fill below replaces the list
    if (target.resource != selectedVolume().resource)
        ToolButton10Click(target.resource == catalogue::functions_volume().resource ? ToolButton10 : ToolButton11);
    if (target.topic >= ListBox1->itemCount()) return;
    ListBox1->setItemIndex(target.topic);
    ListBox1Click();
    // On the index page ListBox1Click moves the tree's selection itself.
    if (PageControl1->currentWidget() == TabSheet1) treew();
}
