/*
 * Builds a column of group boxes with the selection list and the label and chain controls, and
 * turns their Qt signals into the panel's own. Start values are set before the connections are
 * made, so construction emits nothing. The selection list is rebuilt from the graphics items
 * passed in, with positions worded by means of the grid geometry, which therefore has to be set
 * before the items.
 */
#include "V2D_SidePanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "V2D_AreaAssignmentGraphicsItem.h"
#include "V2D_EdgeGraphicsItem.h"
#include "V2D_MaterialAssignmentGraphicsItem.h"
#include "V2D_SelectionText.h"

namespace V2D {

namespace {

// Wraps content in a titled box; the layout makes the box its new parent. The vertical policy
// decides who gets spare height: the list passes Expanding and grows, the other controls pass
// Minimum.
QGroupBox * group(QWidget * parent, const QString & title, QWidget * content, QSizePolicy::Policy vertical) {
	QGroupBox * g = new QGroupBox(title, parent);
	QVBoxLayout * l = new QVBoxLayout(g);
	l->addWidget(content);
	g->setSizePolicy(QSizePolicy::Expanding, vertical);
	return g;
}

} // namespace


SidePanel::SidePanel(QWidget * parent) : QWidget(parent) {
	QVBoxLayout * l = new QVBoxLayout(this);
	l->setContentsMargins(0, 0, 0, 0);
	m_list = new QListWidget(this);
	l->addWidget(group(this, tr("Selected items"), m_list, QSizePolicy::Expanding));
	m_fontSize = new QComboBox(this);
	m_fontSize->addItems({"8", "10", "12", "16", "20"});
	m_fontSize->setCurrentText("10");
	l->addWidget(group(this, tr("Font size"), m_fontSize, QSizePolicy::Minimum));
	m_lineWidth = new QSlider(Qt::Horizontal, this);
	m_lineWidth->setRange(1, 5);
	m_lineWidth->setValue(1);
	m_lineWidth->setCursor(Qt::OpenHandCursor);
	l->addWidget(group(this, tr("Line width"), m_lineWidth, QSizePolicy::Minimum));
	m_unit = new QComboBox(this);
	m_unit->addItems({"mm", "cm", "m"});
	m_unit->setCurrentText("m");
	l->addWidget(group(this, tr("Unit"), m_unit, QSizePolicy::Minimum));
	m_export = new QPushButton(tr("Export measurement chains"), this);
	m_import = new QPushButton(tr("Import measurement chains"), this);
	l->addWidget(m_export);
	l->addWidget(m_import);

	// The entries are plain numbers, so the text "12" is emitted as the integer 12.
	connect(m_fontSize, &QComboBox::currentTextChanged, this, [this](const QString & t) { emit fontSizeChanged(t.toInt()); });
	connect(m_lineWidth, &QSlider::valueChanged, this, &SidePanel::measurementChainWidthChanged);
	connect(m_lineWidth, &QSlider::sliderPressed, this, [this]() { m_lineWidth->setCursor(Qt::ClosedHandCursor); });
	connect(m_lineWidth, &QSlider::sliderReleased, this, [this]() { m_lineWidth->setCursor(Qt::OpenHandCursor); });
	connect(m_unit, &QComboBox::currentTextChanged, this, &SidePanel::unitChanged);
	// "Xml exported!" comes from the sketch widget once the file was written
	connect(m_export, &QPushButton::pressed, this, &SidePanel::exportButtonPressed);
	connect(m_import, &QPushButton::pressed, this, &SidePanel::importButtonPressed);
}


void SidePanel::setSelectedItems(QList<QGraphicsItem *> items) {
	m_list->clear();
	for (QGraphicsItem * i : items) {
		QString text;
		// The value of type() selects the static_cast, so each of these constants must be returned
		// by its own item class only. Items of another type still get a row, with empty text,
		// which keeps one row per selected item.
		switch (i->type()) {
			case MATERIAL_ITEM_TYPE: text = selectionText(static_cast<MaterialAssignmentGraphicsItem *>(i)->record(), m_geometry); break;
			case EDGE_ITEM_TYPE: text = selectionText(static_cast<EdgeGraphicsItem *>(i)->record(), m_geometry); break;
			case AREA_ITEM_TYPE: text = static_cast<AreaAssignmentGraphicsItem *>(i)->name(); break;
			default: break;
		}
		m_list->addItem(text);
	}
}

} // namespace V2D
