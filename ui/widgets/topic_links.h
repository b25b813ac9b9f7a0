#pragma once
#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QWidget>
#include <QString>
#include <functional>
#include <vector>

class RichEdit;

// Links laid over the topic pane: underlined, a pointing hand and a tooltip over each. Only a
// click without movement follows a link, after the pane has had the click; a drag that starts
// on one selects text as anywhere else.
class TopicLinks : public QObject {
public:
    struct Link {
        int line;  // 0-based line of the shown text
        int start;
        int length;
        QString name;  // as the text spells it
    };

    explicit TopicLinks(RichEdit* pane);

    // Gets the link's position in the last list set.
    std::function<void(int)> OnFollow;

    void set(std::vector<Link> links);
    void clear() { set({}); }
    const std::vector<Link>& links() const { return links_; }
    // The link under a point of the pane's viewport, or -1.
    int linkAt(QPoint point) const;
    // The middle of a link's character (its first by default), in viewport coordinates.
    QPoint pointOf(int link, int character = 0) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHand(bool hand);

    RichEdit* pane_;
    QWidget* viewport_;
    std::vector<Link> links_;
    int pressed_ = -1;
    QPoint pressedAt_;
    bool moved_ = false;
    unsigned generation_ = 0;  // of the list: a click queued on an older one is dropped
    bool hand_ = false;
    QCursor before_;
};
