#include "VlrWidthFlowBox.h"

#include <algorithm>

#include <QEvent>
#include <QStyle>

namespace {

/*! The height the widget needs at this width. */
int heightAt(const QWidget * w, int width) {
	if (w->isHidden())
		return 0;
	const int least = w->minimumSizeHint().height();
	return w->hasHeightForWidth() ? std::max(least, w->heightForWidth(width)) : std::max(least, w->sizeHint().height());
}

int leastWidth(const QWidget * w) {
	return w->isHidden() ? 0 : std::max(w->minimumSizeHint().width(), w->minimumWidth());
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
	if (m_spacing < 0)
		m_spacing = 6;
	setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
	QSizePolicy p = sizePolicy();
	p.setHeightForWidth(true);
	setSizePolicy(p);
}


bool VlrWidthFlowBox::sideBySide(int width) const {
	return width >= leastWidth(m_first) + m_spacing + leastWidth(m_second);
}


int VlrWidthFlowBox::firstWidth(int width) const {
	const int half = (width - m_spacing) / 2;
	const int first = leastWidth(m_first);
	const int second = leastWidth(m_second);
	if (first > half)
		return first;
	if (second > half)
		return width - m_spacing - second;
	return half;
}


QSize VlrWidthFlowBox::minimumSizeHint() const {
	const int w = std::max(leastWidth(m_first), leastWidth(m_second));
	return QSize(w, heightForWidth(w));
}


QSize VlrWidthFlowBox::sizeHint() const {
	const int w = std::max(m_first->sizeHint().width(), m_second->sizeHint().width()) * 2 + m_spacing;
	return QSize(w, heightForWidth(w));
}


int VlrWidthFlowBox::heightForWidth(int width) const {
	if (sideBySide(width)) {
		const int first = firstWidth(width);
		return std::max(heightAt(m_first, first), heightAt(m_second, width - m_spacing - first));
	}
	const int first = heightAt(m_first, width);
	const int second = heightAt(m_second, width);
	return first + second + (first > 0 && second > 0 ? m_spacing : 0);
}


bool VlrWidthFlowBox::event(QEvent * e) {
	// a block that changes its hints (rows shown or hidden) posts a layout request to the box
	if (e->type() == QEvent::LayoutRequest) {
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
		m_first->setGeometry(0, 0, first, heightAt(m_first, first));
		m_second->setGeometry(first + m_spacing, 0, w - m_spacing - first, heightAt(m_second, w - m_spacing - first));
		return;
	}
	const int firstHeight = heightAt(m_first, w);
	m_first->setGeometry(0, 0, w, firstHeight);
	m_second->setGeometry(0, firstHeight > 0 ? firstHeight + m_spacing : 0, w, heightAt(m_second, w));
}
