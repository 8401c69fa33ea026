#pragma once

#include "engine/frame.h"
#include "engine/platform.h"
#include "engine/touch.h"
#include "engine/viewport.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Leads from a group's own coordinates to content coordinates.
struct Transform {
    Point origin;
    double scale = 1;

    Point apply(Point point) const { return origin + point * scale; }
};

class DisplayObject : Pinned {
public:
    virtual ~DisplayObject() = default;

    /// A shape's centre or a group's origin, in the coordinates of the group that holds it.
    Point position;
    double alpha = 1;
    /// What is not visible takes no touches either.
    bool visible = true;

    virtual void draw(Frame& frame, const Viewport& viewport, Transform parent) const = 0;
    /// Appends the listeners that lie under `point`, bottom to top.
    virtual void findListeners(std::vector<TouchListener>& found, Point point,
                               Transform parent) const = 0;
};

/// A display object that fills a box, and takes the touches that fall into it.
class Shape : public DisplayObject {
public:
    Size size;
    TouchListener onTouch;

    /// Listens to one phase, and lets the touch go on to the objects below.
    void on(Phase phase, std::function<void()> action);

    void draw(Frame& frame, const Viewport& viewport, Transform parent) const override;
    void findListeners(std::vector<TouchListener>& found, Point point,
                       Transform parent) const override;

protected:
    Shape(Size extent, Point centre);

private:
    virtual decltype(Sprite::look) look() const = 0;
    Box boxIn(Transform parent) const;
};

class Image : public Shape {
public:
    explicit Image(std::string file, Size extent = {}, Point centre = {})
        : Shape(extent, centre), picture{std::move(file)} {}

    PictureLook picture;

private:
    decltype(Sprite::look) look() const override { return picture; }
};

/// White unless given a colour. With alpha 0 it draws nothing and still takes touches.
class Rectangle : public Shape {
public:
    explicit Rectangle(Size extent = {}, Point centre = {}, Colour fill = {})
        : Shape(extent, centre), fill(fill) {}

private:
    decltype(Sprite::look) look() const override { return fill; }

    Colour fill;
};

class Text : public Shape {
public:
    /// `anchor` is the text's centre, or the middle of its left edge if it is left-aligned.
    Text(Screen& screen, TextLook given, Point anchor);

    void setText(std::string text);

private:
    decltype(Sprite::look) look() const override { return line; }

    Screen& screen;
    TextLook line;
};

/// Owns its children and draws them in order. With an alpha below 1 it fades as one whole screen,
/// so that its children do not show through each other.
class Group : public DisplayObject {
public:
    double scale = 1;
    bool takesTouches = true;

    /// Makes a new topmost child.
    template <class Object, class... Arguments> Object& add(Arguments&&... arguments) {
        return insert(std::make_unique<Object>(std::forward<Arguments>(arguments)...));
    }

    template <class Object> Object& insert(std::unique_ptr<Object> child) {
        Object& inserted = *child;
        children.push_back(std::move(child));
        return inserted;
    }

    /// Destroys the child.
    void remove(const DisplayObject& child);
    void toFront(const DisplayObject& child);

    void draw(Frame& frame, const Viewport& viewport, Transform parent) const override;
    void findListeners(std::vector<TouchListener>& found, Point point,
                       Transform parent) const override;

private:
    std::vector<std::unique_ptr<DisplayObject>> children;
};

} // namespace engine
