/*
 * Shows a caption, a colour swatch and a "..." button in one row, and lets the user pick a new
 * colour in a modal dialog. The swatch's palette is the only store of the colour: setColor()
 * writes its Window entry, color() reads it back, and the dialog starts from it.
 */
#include "Plv_ColorEditWidget.h"

#include <QColorDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace PLV {

ColorEditWidget::ColorEditWidget(QWidget * parent) : QWidget(parent) {
	auto * layout = new QHBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	m_label = new QLabel(this);
	layout->addWidget(m_label);
	m_swatch = new QFrame(this);
	m_swatch->setFrameShape(QFrame::Box);
	m_swatch->setFixedSize(48, 24);
	m_swatch->setAutoFillBackground(true);
	layout->addWidget(m_swatch);
	m_button = new QPushButton("...", this);
	m_button->setMaximumWidth(48);
	layout->addWidget(m_button);
	connect(m_button, &QPushButton::clicked, this, &ColorEditWidget::onSelectColor);
	setMaximumHeight(m_button->sizeHint().height());
}


ColorEditWidget::ColorEditWidget(const QString & label, QWidget * parent) : ColorEditWidget(parent) {
	setLabel(label);
}


QColor ColorEditWidget::color() const {
	return m_swatch->palette().color(QPalette::Window);
}


void ColorEditWidget::setColor(const QColor & color) {
	QPalette pal = m_swatch->palette();
	pal.setColor(QPalette::Window, color);
	m_swatch->setPalette(pal);
}


void ColorEditWidget::setLabel(const QString & label) {
	m_label->setText(label);
}


void ColorEditWidget::onSelectColor() {
	QColorDialog dlg(color(), this);
	if (dlg.exec() != QDialog::Accepted)
		return;
	const QColor chosen = dlg.selectedColor();
	// The swatch changes before the signal goes out, so a slot that calls color() already gets the
	// new colour.
	setColor(chosen);
	emit colorSelected(chosen);
}

} // namespace PLV
