/*
 * Creates frame check boxes from a list, remembers each with its frame id and hands them to the
 * preview. A subclass may pass no boxes to the constructor and call addBoxes() and then
 * registerBoxes() itself; registration finds only boxes already added.
 */
#include "VlrReportFramesPageWidget.h"

#include <QCheckBox>
#include <QVBoxLayout>

VlrReportFramesPageWidget::VlrReportFramesPageWidget(QWidget * parent, const std::vector<Box> & boxes,
													 const std::vector<int> & registrationOrder) :
	Wendle::ReportPreviewPageWidget(parent)
{
	m_layout = new QVBoxLayout(this);
	m_layout->setContentsMargins(8, 8, 8, 8);
	m_layout->setSpacing(6);
	addBoxes(boxes);
	// Without boxes the stretch is left out too, so widgets a subclass adds later do not end up
	// below it.
	if (!boxes.empty()) {
		m_layout->addStretch(1);
		registerBoxes(registrationOrder);
	}
}


void VlrReportFramesPageWidget::addBoxes(const std::vector<Box> & boxes) {
	for (const Box & b : boxes) {
		QCheckBox * box = new QCheckBox(b.text, this);
		if (b.objectName != nullptr)
			box->setObjectName(b.objectName);
		m_layout->addWidget(box);
		m_boxes.emplace_back(b.frameId, box);
	}
}


void VlrReportFramesPageWidget::registerBoxes(const std::vector<int> & order) {
	if (preview() == nullptr)
		return;
	if (order.empty()) {
		for (const auto & b : m_boxes)
			preview()->registerCheckBox(b.second, b.first);
		return;
	}
	// Ids without a box are skipped, and a box whose id is missing from the order stays
	// unregistered.
	for (int id : order)
		if (QCheckBox * box = checkBox(id))
			preview()->registerCheckBox(box, id);
}


QCheckBox * VlrReportFramesPageWidget::checkBox(int frameId) const {
	for (const auto & b : m_boxes)
		if (b.first == frameId)
			return b.second;
	return nullptr;
}
