/*
 * Lays out two child widgets by hand: side by side where the width holds both minimum widths and
 * the gap, otherwise stacked at full width. The height query and the placing share the same width
 * test and the same split, so the height asked for matches the arrangement place() makes. Hidden
 * blocks count with zero width and height. A resize or a layout request runs the placing again.
 */
#include "VlrWidthFlowBox.h"

#include <algorithm>

#include <QEvent>
#include <QStyle>

namespace {

/*! The height the block needs at this width: at least its minimum, else its preferred height
	(for its width where it has one); none when it is hidden.
*/
int heightAt(const QWidget * box, const QWidget * w, int width) {
	if (!w->isVisibleTo(box))
		return 0;
	const int least = std::max(w->minimumSizeHint().height(), w->minimumHeight());
	const int wanted = w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
	return std::max(least, wanted);
}

/*! The least width of the block; none when it is hidden. */
int leastWidth(const QWidget * box, const QWidget * w) {
	return w->isVisibleTo(box) ? std::max(w->minimumSizeHint().width(), w->minimumWidth()) : 0;
}

} // namespace


VlrWidthFlowBox::VlrWidthFlowBox(QWidget * first, QWidget * second, QWidget * parent) :
	QWidget(parent),
	m_first(first),
	m_second(second)
{
	m_first->setParent(this);
	m_second->setParent(this);
	m_spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
	// A style may answer -1 when its spacing depends on the kind of control; a fixed gap is used
	// then.
	if (m_spacing < 0)
		m_spacing = 6;
	setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
	QSizePolicy p = sizePolicy();
	p.setHeightForWidth(true);
	setSizePolicy(p);
}


bool VlrWidthFlowBox::sideBySide(int width) const {
	return width >= leastWidth(this, m_first) + m_spacing + leastWidth(this, m_second);
}


int VlrWidthFlowBox::firstWidth(int width) const {
	// Needs sideBySide(width), so that at most one minimum exceeds the half. Width 406 with gap 6
	// gives halves of 200: minimums 250 and 100 give the first block 250, minimums 100 and 250
	// leave it 406 - 6 - 250 = 150.
	const int half = (width - m_spacing) / 2;
	const int first = leastWidth(this, m_first);
	const int second = leastWidth(this, m_second);
	if (first > half)
		return first;
	if (second > half)
		return width - m_spacing - second;
	return half;
}


QSize VlrWidthFlowBox::minimumSizeHint() const {
	const int w = std::max(leastWidth(this, m_first), leastWidth(this, m_second));
	return QSize(w, heightForWidth(w));
}


QSize VlrWidthFlowBox::sizeHint() const {
	// Twice the wider block, so that the equal split gives each its preferred width.
	const int w = std::max(m_first->sizeHint().expandedTo(m_first->minimumSize()).width(),
						   m_second->sizeHint().expandedTo(m_second->minimumSize()).width()) * 2 + m_spacing;
	return QSize(w, heightForWidth(w));
}


int VlrWidthFlowBox::heightForWidth(int width) const {
	if (sideBySide(width)) {
		const int first = firstWidth(width);
		return std::max(heightAt(this, m_first, first), heightAt(this, m_second, width - m_spacing - first));
	}
	const int first = heightAt(this, m_first, width);
	const int second = heightAt(this, m_second, width);
	return first + second + (first > 0 && second > 0 ? m_spacing : 0);
}


bool VlrWidthFlowBox::event(QEvent * e) {
	// a block that changes its hints (rows shown or hidden) posts a layout request to the box
	if (e->type() == QEvent::LayoutRequest) {
		// The parent must ask for the new height, and the blocks are placed here because an
		// unchanged size brings no resize event.
		updateGeometry();
		place();
	}
	return QWidget::event(e);
}


void VlrWidthFlowBox::resizeEvent(QResizeEvent * e) {
	QWidget::resizeEvent(e);
	place();
}


void VlrWidthFlowBox::place() {
	const int w = width();
	if (sideBySide(w)) {
		const int first = firstWidth(w);
		m_first->setGeometry(0, 0, first, heightAt(this, m_first, first));
		m_second->setGeometry(first + m_spacing, 0, w - m_spacing - first, heightAt(this, m_second, w - m_spacing - first));
		return;
	}
	const int firstHeight = heightAt(this, m_first, w);
	m_first->setGeometry(0, 0, w, firstHeight);
	m_second->setGeometry(0, firstHeight > 0 ? firstHeight + m_spacing : 0, w, heightAt(this, m_second, w));
}
