#pragma once
#include <QIcon>
#include <vector>

// The 15 pictures by their fixed roles; SVG, so they stay crisp at any scaling.
class ImageList {
public:
    enum Role {
        SmallerFont = 0, LargerFont, Copy, Search, About, FunctionsVolume, MessagesVolume, Help,
        Back, Forward, GroupClosed, GroupOpen, TopicPage, TreePicture, ListPicture, Count
    };
    ImageList();
    const QIcon& operator[](int index) const { return icons_[static_cast<std::size_t>(index)]; }
    // A node's picture: `image` normally, `selectedImage` while the node is selected.
    QIcon nodeIcon(int image, int selectedImage) const;

private:
    std::vector<QIcon> icons_;
};
