/*
 * Lists the addresses from VlrSettings in a table with one row per address type, the key on the
 * left and the address on the right. updateUi() reads the language buttons at each call, so a
 * change of language shows after the next call.
 */
#include "VlrPreferencesPageURLs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "VlrSettings.h"

VlrPreferencesPageURLs::VlrPreferencesPageURLs(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("VlrPreferencesPageURLs");
	QVBoxLayout * lay = new QVBoxLayout(this);
	QHBoxLayout * row = new QHBoxLayout;
	row->addWidget(new QLabel(tr("Language:"), this));
	radioButtonEnglish = new QRadioButton(tr("English"), this);
	radioButtonEnglish->setObjectName("radioButtonEnglish");
	// One button is checked from the start so that updateUi() has a language; both share a parent,
	// which makes them exclude each other.
	radioButtonEnglish->setChecked(true);
	radioButtonGerman = new QRadioButton(tr("German"), this);
	radioButtonGerman->setObjectName("radioButtonGerman");
	row->addWidget(radioButtonEnglish);
	row->addWidget(radioButtonGerman);
	row->addStretch(1);
	lay->addLayout(row);
	tableWidgetURLs = new QTableWidget(VlrSettings::NUM_UT, 2, this);
	tableWidgetURLs->setObjectName("tableWidgetURLs");
	tableWidgetURLs->setSelectionMode(QAbstractItemView::NoSelection);
	tableWidgetURLs->setSelectionBehavior(QAbstractItemView::SelectRows);
	tableWidgetURLs->setCornerButtonEnabled(false);
	tableWidgetURLs->horizontalHeader()->setVisible(false);
	tableWidgetURLs->verticalHeader()->setVisible(false);
	tableWidgetURLs->horizontalHeader()->setDefaultSectionSize(350);
	tableWidgetURLs->horizontalHeader()->setStretchLastSection(true);
	tableWidgetURLs->horizontalHeader()->setSortIndicatorShown(false);
	lay->addWidget(tableWidgetURLs);
}


void VlrPreferencesPageURLs::updateUi() {
	const VlrSettings & s = VlrSettings::instance();
	for (int k = 0; k < VlrSettings::NUM_UT; ++k) {
		// The first three characters of the key name are cut off, so "abcdef" would show as "def".
		// setItem() takes ownership and deletes the item it replaces, so repeated calls do not
		// pile up items.
		tableWidgetURLs->setItem(k, 0, new QTableWidgetItem(VlrSettings::urlKeyName(k).mid(3)));
		QString address;
		// find() is used because the settings are const here and operator[] would add entries. A
		// type without an entry keeps an empty address.
		auto it = s.m_urls.find(VlrSettings::URLType(k));
		if (it != s.m_urls.end())
			address = (radioButtonGerman->isChecked() && !it->second.m_de.isEmpty()) ? it->second.m_de : it->second.m_en;
		tableWidgetURLs->setItem(k, 1, new QTableWidgetItem(address));
	}
}
