#pragma once

#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

// The thumb of a scroll bar, where its style puts it for its value now: what a
// person grabs to drag it.
inline QRect daumen(const QScrollBar* s) {
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = s->orientation();
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = opt.sliderValue = s->value();
    opt.pageStep = s->pageStep();
    opt.singleStep = s->singleStep();
    opt.rect = s->rect();
    return s->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, s);
}
