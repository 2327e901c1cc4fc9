/*
 * Centres a row of children in two passes: the first adds up their widths, the second places them
 * from left to right. A `LayoutElement` asks its parent's row for this when it is enabled,
 * disabled or given a new width.
 */
#include "engine/ui/row_layout.h"

#include "engine/assets/fields.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Both passes choose their members here, so the total matches what is placed.
template <class Visit>
void ForEachMember(const Node& row, Visit visit) {
    for (Node* child = row.FirstChild(); child; child = child->NextSibling()) {
        const LayoutElement* element = child->Get<LayoutElement>();
        if (element && element->IsEnabled() && child->IsActiveSelf())
            visit(child->Require<UiRect>(), element->PreferredWidth());
    }
}

}  // namespace

REGISTER_TYPE(RowLayout);
REGISTER_TYPE(LayoutElement);

void RowLayout::ListFields(Fields& fields) {
    fields("spacing", _spacing);
}

void RowLayout::Arrange() {
    // Starting one gap short leaves no gap after the last member: widths 100 and 60 with spacing
    // 10 make 170, so the row begins at -85.
    float total = -_spacing;
    ForEachMember(GetNode(), [&](UiRect&, float width) { total += width + _spacing; });

    float left = -total / 2;
    ForEachMember(GetNode(), [&](UiRect& rect, float width) {
        rect.SetAnchors({0.5f, rect.AnchorMin().y}, {0.5f, rect.AnchorMax().y});
        // Comes after the anchors, because `SetSize` stores the size relative to their span.
        rect.SetSize({width, rect.Size().y});
        rect.SetAnchoredPosition({left + width * rect.Pivot().x, rect.AnchoredPosition().y});
        left += width + _spacing;
    });
}

void LayoutElement::ListFields(Fields& fields) {
    fields("preferredWidth", _preferredWidth);
}

void LayoutElement::SetPreferredWidth(float width) {
    _preferredWidth = width;
    ArrangeRow();
}

void LayoutElement::ArrangeRow() const {
    const Node* parent = GetNode().Parent();
    if (RowLayout* row = parent ? parent->Get<RowLayout>() : nullptr) row->Arrange();
}

}  // namespace engine
