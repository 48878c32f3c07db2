/*
 * Draws the label's text itself, cut in the middle to the present width. Each paint asks
 * shownText() for the cut text, so nothing is stored that a resize could make stale.
 */
#include "Wendle_ElidedPathLabel.h"

#include <algorithm>

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace Wendle {

/*! Characters of a path that the label shows at least (with the ellipsis). */
static const char * const SHORTEST_SHOWN = "/.../xxxxxx";

ElidedPathLabel::ElidedPathLabel(QWidget * parent) : QLabel(parent) {
	setTextFormat(Qt::PlainText);
	setWordWrap(false);
	setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}


QString ElidedPathLabel::shownText() const {
	return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width() - 2 * margin());
}


QSize ElidedPathLabel::minimumSizeHint() const {
	const QSize whole = QLabel::minimumSizeHint();
	// m is what the base hint adds around the text. With a whole width of 310 and a text of 300, m
	// is 10, and a shortest text of 70 gives a minimum of 80.
	const int m = whole.width() - fontMetrics().horizontalAdvance(text());
	const int shortest = fontMetrics().horizontalAdvance(QLatin1String(SHORTEST_SHOWN)) + std::max(0, m);
	return QSize(std::min(whole.width(), shortest), whole.height());
}


void ElidedPathLabel::paintEvent(QPaintEvent *) {
	QPainter p(this);
	QStyleOption opt;
	opt.initFrom(this);
	const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
	style()->drawItemText(&p, r, int(alignment()), opt.palette, isEnabled(), shownText(), foregroundRole());
}

} // namespace Wendle
