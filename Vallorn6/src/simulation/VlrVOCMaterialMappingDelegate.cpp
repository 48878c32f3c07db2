/*
 * Edits one mapping cell with a combo box that lists VOC-tight, air and the non-air data sets
 * stored for m_vocName. The choice goes into the model as plain text, so the dialog recognises the
 * first two by comparing with vocTightText() and airText().
 */
#include "VlrVOCMaterialMappingDelegate.h"

#include <QComboBox>

#include <POM_PollutantModule.h>

VlrVOCMaterialMappingDelegate::VlrVOCMaterialMappingDelegate(const POM::PollutantModule * pollutantModule, QObject * parent) :
	QItemDelegate(parent),
	m_pollutantModule(pollutantModule)
{
}


QWidget * VlrVOCMaterialMappingDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem &, const QModelIndex &) const {
	QComboBox * combo = new QComboBox(parent);
	combo->addItem(vocTightText(), 0);
	combo->addItem(airText(), 0);
	const std::string voc = m_vocName.toStdString();
	for (const POM::VocMatData & d : m_pollutantModule->vocMatData)
		if (d.vocName == voc && !d.isAir)
			combo->addItem(QString::fromStdString(d.materialID));
	return combo;
}


void VlrVOCMaterialMappingDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	QComboBox * combo = static_cast<QComboBox *>(editor);
	// A text missing from the list, such as a data set the current VOC does not have, preselects
	// entry 0, VOC-tight.
	const int i = combo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
	combo->setCurrentIndex(i < 0 ? 0 : i);
}


void VlrVOCMaterialMappingDelegate::setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
}


QString VlrVOCMaterialMappingDelegate::vocTightText() {
	return tr("VOC-tight (no VOC transport and storage)");
}


QString VlrVOCMaterialMappingDelegate::airText() {
	return tr("Air");
}
