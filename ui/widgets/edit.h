#pragma once
#include <QLineEdit>
#include <functional>

class TypedLengthLimit;

// The index field. The user can type at most maxTyped characters, while text set from code is
// never cut; setting the text it already holds leaves the modified flag alone; OnKeyDown sees
// every key press first and can consume it by setting the key to 0; OnKeyUp follows releases.
class Edit : public QLineEdit {
public:
    explicit Edit(QWidget* parent = nullptr, int maxTyped = 30);

    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyUp;

    void setText(const QString& text);
    bool modified() const { return isModified(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    TypedLengthLimit* limit_;
};
