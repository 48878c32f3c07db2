/*
 * Shows the start page: a row of buttons above a text browser whose HTML is put together here from
 * templates. updateWelcomePage() builds the whole page anew, and a list switch, a finished news
 * download and an update answer all lead back to it. While building, pageLink() registers the
 * page's own links under a token that changes with each build. onAnchorClicked() looks clicks up
 * in that register and treats unregistered links as foreign. News and project comments pass
 * through sanitizeHtml() on their way into the page, file names and paths through toHtmlEscaped().
 */
#include "VlrWelcomeScreen.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QScreen>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <quazip.h>
#include <quazipfile.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Version.h>

#include <VALLORN_Project.h>

#include <Wendle_AutoUpdater.h>
#include <Wendle_Directories.h>
#include <Wendle_LanguageHandler.h>

#include "VlrConstants.h"
#include "VlrDirectoryScan.h"
#include "VlrHtmlSanitizer.h"
#include "VlrSettings.h"

namespace {

// Frame of the page, filled by fillTemplate(). The table cells of the side bar are not part of it
// but come in with SIDE_COLUMNS, so they can be left out as a whole.
const char * const PAGE_TEMPLATE =
	"<html>\n"
	"<head>\n"
	"<!-- <link rel=\"stylesheet\" type=\"text/css\" href=\"welcome.css\"> -->\n"
	"<style type=\"text/css\">\n"
	"body     { font-size:medium; color:black; background-color:white }\n"
	"a        { color:#0053A6; text-decoration:none }\n"
	"a:hover  { color:#1C7DEF; background-color:white }\n"
	"p        { font-size:medium; text-align:justify; margin-top:0px; margin-bottom:8px }\n"
	"h1       { font-size:large; color:#003264; font-weight:bold; text-decoration:none; margin-top:15px; margin-bottom:15px }\n"
	"h2       { font-size:medium; color:#0069A8; font-weight:bold; margin-top:15px; margin-bottom:6px }\n"
	"h3       { font-size:medium; color:#00660F; font-weight:bold; margin-top:10px; margin-bottom:2px }\n"
	"table    { font-size:medium }\n"
	"b        { color:black }\n"
	"pre      { font-size:small; font-family:monospace }\n"
	"li       { text-align:justify }\n"
	"</style>\n"
	"</head>\n"
	"<body>\n"
	"<table border=\"0\" cellspacing=\"10\" cellpadding=\"0\" width=\"100%\">\n"
	"<tr valign=\"top\">\n"
	"<td>\n"
	"<p>[ <a href=\"${PAGE_RECENT}\">${RECENT_PROJECTS_LINK}</a> ] [ <a href=\"${PAGE_DEMO}\">${DEMO_CASES_LINK}</a> ] "
	"[ <a href=\"${PAGE_TEMPLATES}\">${TEMPLATES_LINK}</a> ]</p>\n"
	"<p>\n"
	"<hr>\n"
	"${RECENT_PROJECT_FILELIST}\n"
	"</td>\n"
	"${SIDE_COLUMNS}"
	"</tr>\n"
	"</table>\n"
	"</body>\n"
	"</html>\n";

/*! The spacer and the side bar beside the lists. */
const char * const SIDE_COLUMNS_TEMPLATE =
	"<td width=\"30\">&nbsp;</td>\n"
	"<td width=\"20%\">${SIDE_BAR}</td>\n";

// The image cell spans the three rows of name, linked path and description. Its width is set even
// without an image, which keeps the text of such an entry indented.
const char * const ENTRY_TEMPLATE =
	"<table border=\"0\" cellspacing=\"2\" cellpadding=\"0\">\n"
	"<tr valign=\"top\"><th width=\"${THUMBNAILSIZE}\" rowspan=\"3\">${IMG_FILENAME}</th>"
	"<th align=\"left\">${PROJECT_FILENAME}</th></tr>\n"
	"<tr valign=\"top\"><td align=\"left\"><a href=\"${PROJECT_LINK}\">${PROJECT_FULL_PATH}</a></td></tr>\n"
	"<tr valign=\"top\"><td align=\"justify\">${PROJECT_DESCRIPTION}</td></tr>\n"
	"</table>\n"
	"<br>\n";

/*! The project information of a project file, or of the project file inside a package. */
VALLORN::Project readProjectInformation(const QString & file) {
	VALLORN::Project project;
	// The ending alone decides, and the comparison is case-sensitive.
	if (!file.endsWith(".v6pp")) {
		project.readXML(file.toStdString(), true);
		return project;
	}
	// a package: the first project file in it, read from a private copy
	const char * const FUNC_ID = "[VlrWelcomeScreen::readProjectInformation]";
	QuaZip zip(file);
	if (!zip.open(QuaZip::mdUnzip))
		throw KOR::Exception(QString("Cannot open project package '%1'.").arg(file).toStdString(), FUNC_ID);
	for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
		const QString name = zip.getCurrentFileName();
		if (!name.endsWith(".v6p"))
			continue;
		QuaZipFile entry(&zip);
		if (!entry.open(QIODevice::ReadOnly))
			break;
		const QByteArray content = entry.readAll();
		entry.close();
		// readXML() takes a file path, so the entry has to be on disk. The X letters are replaced
		// to make the name unique, and QTemporaryDir removes the directory with the copy when it
		// goes out of scope.
		QTemporaryDir dir(Wendle::Directories::tmpDir() + "/packageXXXXXX");
		if (!dir.isValid())
			throw KOR::Exception("Cannot create a temporary directory.", FUNC_ID);
		// The copy gets a fixed name, so folders in the entry's name play no part in where it is
		// written.
		QFile copy(dir.filePath("project.v6p"));
		if (!copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size())
			throw KOR::Exception("Cannot create a temporary file.", FUNC_ID);
		// Writes out what is still buffered; readXML() opens the file by its name and could
		// otherwise find it incomplete.
		copy.close();
		project.readXML(copy.fileName().toStdString(), true);
		return project;
	}
	throw KOR::Exception(QString("Project package '%1' holds no project file.").arg(file).toStdString(), FUNC_ID);
}

/*! The width of a loadable image, -1 when the file is missing or no image. */
int imageWidth(const QString & file) {
	if (!QFileInfo(file).isFile())
		return -1;
	QImageReader reader(file);
	// Many formats give their size from the header alone. Where that yields no valid size, the
	// image is decoded in full below.
	const QSize size = reader.size();
	if (size.isValid())
		return size.width();
	const QImage image = reader.read();
	return image.isNull() ? -1 : image.width();
}

/*! The template with every "${NAME}" replaced by its value, in one pass: no text put in is
	searched for placeholders again (a project comment holding "${SIDE_BAR}" stays as it is).
*/
QString fillTemplate(const QString & text, const QHash<QString, QString> & values) {
	// With X = "1", the text "a${X}b" gives "a1b": the part before the marker, the value, and
	// after the loop the rest.
	QString result;
	int pos = 0;
	for (;;) {
		const int start = text.indexOf("${", pos);
		// A "${" without a closing brace is no marker; the loop ends and the text from there on is
		// kept as it stands.
		const int end = start < 0 ? -1 : text.indexOf('}', start);
		if (end < 0)
			break;
		// Skips the two characters "${" and stops before the brace. value() returns an empty
		// string for an unknown name, so such a marker vanishes from the result.
		result += text.mid(pos, start - pos) + values.value(text.mid(start + 2, end - start - 2));
		pos = end + 1;
	}
	return result + text.mid(pos);
}

/*! Logs why the project information of a file of the lists could not be read. */
void logReadError(const std::exception & ex, const QString & file) {
	// The cast gives null for an exception of another type, which has no message stack and is
	// logged by its what() text.
	if (const KOR::Exception * korEx = dynamic_cast<const KOR::Exception *>(&ex))
		korEx->writeMessageStackToError();
	else
		KOR::message(ex.what(), KOR::MSG_ERROR, "[VlrWelcomeScreen::updateWelcomePage]", -1);
	KOR::message(QString("Cannot read project information of '%1'.").arg(file).toStdString(), KOR::MSG_ERROR,
				 "[VlrWelcomeScreen::updateWelcomePage]", -1);
}

/*! The text of a link as the text browser reports it when it is clicked. */
QString clickedForm(const QString & href) {
	// QUrl can change the spelling of an address, for instance of percent-encoded characters.
	// pageLink() stores its links in this form because onAnchorClicked() searches with the
	// toString() of the clicked URL.
	return QUrl(href).toString();
}

} // namespace


VlrWelcomeScreen::VlrWelcomeScreen(QWidget * parent) :
	QWidget(parent),
	m_networkManager(new QNetworkAccessManager),
	m_autoUpdater(new Wendle::AutoUpdater(this))
{
	m_examplesDirectory = Wendle::Directories::databasesDir() + "/examples";
	setObjectName("VlrWelcomeScreen");
	resize(1162, 698);
	setWindowTitle(tr("Form"));
	QPalette pal = palette();
	for (QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
		pal.setColor(g, QPalette::Base, Qt::white);
		pal.setColor(g, QPalette::Window, Qt::white);
	}
	setPalette(pal);
	setAutoFillBackground(true);

	QGridLayout * grid = new QGridLayout(this);
	grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
	QHBoxLayout * buttons = new QHBoxLayout;
	buttons->addItem(new QSpacerItem(14, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
	// Each row holds the address of a member pointer, through which the loop stores the button it
	// creates. The texts are only marked here and translated by tr() in the loop.
	const struct { QToolButton ** button; const char * name; const char * text; const char * icon; } BUTTONS[] = {
		{ &toolButtonNewProject, "toolButtonNewProject", QT_TR_NOOP("Create project..."), ":/gfx/actions/64x64/new.png" },
		{ &toolButtonOpenProject, "toolButtonOpenProject", QT_TR_NOOP("Open project..."), ":/gfx/actions/64x64/open.png" },
		{ &toolButtonImportProject, "toolButtonImportProject", QT_TR_NOOP("Import Vallorn 5 project..."), ":/gfx/actions/64x64/V5import.png" }
	};
	for (const auto & b : BUTTONS) {
		QToolButton * button = new QToolButton(this);
		// connectSlotsByName() finds the slot on_toolButtonNewProject_clicked() and its siblings
		// by this name. A changed name breaks the connection without a compile error.
		button->setObjectName(b.name);
		button->setText(tr(b.text));
		button->setIcon(QIcon(b.icon));
		button->setIconSize(QSize(32, 32));
		button->setMinimumHeight(34);
		button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
		buttons->addWidget(button);
		*b.button = button;
	}
	buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
	grid->addLayout(buttons, 1, 0);
	grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
	m_textBrowser = new QTextBrowser(this);
	m_textBrowser->setObjectName("textBrowser");
	m_textBrowser->setFrameShape(QFrame::NoFrame);
	// The browser must only report clicks through anchorClicked(). If it followed links itself, it
	// would try to load addresses such as v6project: as documents.
	m_textBrowser->setOpenLinks(false);
	m_textBrowser->setOpenExternalLinks(false);
	grid->addWidget(m_textBrowser, 3, 0);
	// Has to come after the buttons are created, since it connects only children that exist by
	// then.
	QMetaObject::connectSlotsByName(this);

	connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &VlrWelcomeScreen::onAnchorClicked);
	connect(m_networkManager, &QNetworkAccessManager::finished, this, &VlrWelcomeScreen::downloadFinished);
	// Connected before the request below is started, so that its answer cannot be missed.
	connect(m_autoUpdater, &Wendle::AutoUpdater::updateInfoRetrieved, this, &VlrWelcomeScreen::onUpdateInfoRetrieved);

	// an empty address sends no request
	m_autoUpdater->checkForUpdateInfo(VlrSettings::instance().url(VlrSettings::UT_UpdateInfo), VERSION, false, QString());
}


VlrWelcomeScreen::~VlrWelcomeScreen() {
	// Created without a parent, unlike m_autoUpdater, so Qt's ownership does not take care of it.
	delete m_networkManager;
}


// Picks one language from a text with markers. "[lang:de]Hallo[lang:en]Hello" is split into
// "de]Hallo" and "en]Hello"; for "en" the result is "Hello", as mid(3) drops the two letters and
// the bracket. A text without markers comes back whole, and a language that is not found gets the
// first part.
QString VlrWelcomeScreen::newsSection(const QString & content, const QString & langId) {
	if (!content.contains("[lang:"))
		return content;
	// A text that begins with a marker would give an empty first part; skipping it makes front()
	// the first language.
	const QStringList parts = content.split("[lang:", Qt::SkipEmptyParts);
	for (const QString & part : parts)
		if (part.left(2) == langId)
			return part.mid(3);
	return parts.isEmpty() ? QString() : parts.front().mid(3);
}


QString VlrWelcomeScreen::newsHost() const {
	return QUrl(VlrSettings::instance().url(VlrSettings::UT_NewsFile)).host();
}


void VlrWelcomeScreen::updateWelcomePage() {
	// From here on the links of the previous page are unknown. The new token must be set before
	// the first pageLink() call, which follows two lines below.
	m_pageLinks.clear();
	// Written in base 36, the number has only digits and letters and needs no encoding in the
	// fragment.
	m_linkToken = QString::number(QRandomGenerator::global()->generate64(), 36);
	// The stored notice keeps its UPDATE_LINK marker, because the link must carry the token of the
	// page being built and is therefore new each time.
	QString sideBar = "<p>&nbsp;<p><hr>" + fillTemplate(m_updateInfoNewsContent, { { "UPDATE_LINK", pageLink("update", QString()) } });
	const QString newsUrl = VlrSettings::instance().url(VlrSettings::UT_NewsFile);
	if (m_newsContent.isEmpty()) {
		// no request without an address, and one at a time
		if (!newsUrl.isEmpty() && !m_newsFailed) {
			// The page can be rebuilt while the download is still running, for instance by a list
			// switch. The flag then prevents a second request until downloadFinished() clears it.
			if (!m_newsRequested) {
				m_newsRequested = true;
				QNetworkRequest request{ QUrl(newsUrl) };
				// A transfer that takes too long is aborted and still finishes, with an error, so
				// downloadFinished() runs and the waiting text does not stay forever.
				request.setTransferTimeout(m_newsTimeoutMs);
				m_networkManager->get(request);
			}
			sideBar += "<i>" + tr("Retrieving news content from ") + newsHost().toHtmlEscaped() + "</i>";
		}
	}
	else
		sideBar += m_newsContent;

	// without a news address and without an update notice the side bar would stay empty:
	// the lists take the whole width
	const bool withSideBar = !newsUrl.isEmpty() || !m_newsContent.isEmpty() || !m_updateInfoNewsContent.isEmpty();
	// The pageLink() calls and buildList() register their links while this table is made, so all
	// of them are known before the page is shown.
	const QHash<QString, QString> values = {
		{ "SIDE_COLUMNS", withSideBar ? fillTemplate(SIDE_COLUMNS_TEMPLATE, { { "SIDE_BAR", sideBar } }) : QString() },
		{ "PAGE_RECENT", pageLink("page", "recentFiles") },
		{ "PAGE_DEMO", pageLink("page", "demoFiles") },
		{ "PAGE_TEMPLATES", pageLink("page", "templateFiles") },
		{ "RECENT_PROJECTS_LINK", tr("Recently opened projects") },
		{ "DEMO_CASES_LINK", tr("Examples/Validation cases") },
		{ "TEMPLATES_LINK", tr("Project templates") },
		{ "RECENT_PROJECT_FILELIST", buildList() }
	};
	// Values are not searched for markers again, which is why the side columns were filled before
	// they went into the table.
	const QString page = fillTemplate(PAGE_TEMPLATE, values);
	m_pageHtml = page;
	m_textBrowser->setHtml(page);
}


// Registers the link in the form a click reports, but returns it escaped for use in an href
// attribute. Scheme "page", argument "demoFiles" and token "k3x" give "page:demoFiles#k3x".
// m_linkToken must already belong to the current build.
QString VlrWelcomeScreen::pageLink(const QString & scheme, const QString & argument) {
	// the fragment is new at every build: a link that the page did not build cannot name it
	const QString href = scheme + ":" + argument + "#" + m_linkToken;
	m_pageLinks.insert(clickedForm(href), PageLink{ scheme, argument });
	return href.toHtmlEscaped();
}


// File name and path are plain text and are escaped here. The description goes in as HTML, so the
// caller has to escape or sanitise what it puts there. Image and path share one registered link.
QString VlrWelcomeScreen::entryHtml(const QString & scheme, const QString & fileName, const QString & fullPath,
									const QString & imageFile, int cellWidth, const QString & description)
{
	const QString link = pageLink(scheme, fullPath);
	QString image = "&nbsp;";
	if (!imageFile.isEmpty())
		image = "<a href=\"" + link + "\"><img src=\"" + QFileInfo(imageFile).absoluteFilePath().toHtmlEscaped() + "\"></a>&nbsp;";
	const QHash<QString, QString> values = {
		{ "THUMBNAILSIZE", QString::number(cellWidth) },
		{ "IMG_FILENAME", image },
		{ "PROJECT_FILENAME", fileName.toHtmlEscaped() },
		{ "PROJECT_LINK", link },
		{ "PROJECT_FULL_PATH", fullPath.toHtmlEscaped() },
		{ "PROJECT_DESCRIPTION", description }
	};
	return fillTemplate(ENTRY_TEMPLATE, values);
}


// Exceptions from reading are left to buildList(), which catches them for each entry. The comment
// may hold markup and is sanitised, while the dates are plain text and are escaped.
QString VlrWelcomeScreen::projectDescription(const QString & projectFile, bool withDates) {
	const VALLORN::Project project = readProjectInformation(projectFile);
	const QString comment = sanitizeHtml(QString::fromStdString(project.projectInfo[VALLORN::Project::PI_Comment]));
	if (!withDates)
		return comment;
	QString created = QString::fromStdString(project.projectInfo[VALLORN::Project::PI_created]);
	QString lastEdited = QString::fromStdString(project.projectInfo[VALLORN::Project::PI_lastEdited]);
	if (created.isEmpty())
		created = "---";
	if (lastEdited.isEmpty())
		lastEdited = "---";
	// This form of arg() replaces all markers in one pass, so a "%1" within the comment stays as
	// it is.
	return tr("<i>Created: %1, Last modified: %2</i><br>%3").arg(created.toHtmlEscaped(), lastEdited.toHtmlEscaped(), comment);
}


QString VlrWelcomeScreen::buildList() {
	const VlrSettings & settings = VlrSettings::instance();
	const QString titles[3] = { tr("Recently opened projects"), tr("Examples/Validation cases"), tr("Project templates") };
	// The list kind is the index, so the order of the titles must match the values of the LK_
	// constants.
	QString list = "<h1>" + titles[m_currentList] + "</h1><p>\n";
	const QString notReadable = "<i><font color=\"#800000\">" + tr("Project not readable") + "</font></i>";

	if (m_currentList == LK_RecentProjects) {
		const QStringList & recent = settings.m_recentProjects;
		for (int i = 0; i < recent.size(); ++i) {
			const QString & path = recent[i];
			const QFileInfo info(path);
			// The argument is the position in the list as it is at this build. After a removal the
			// later entries move up, so onAnchorClicked() rebuilds the page to renumber these
			// links.
			const QString removeLink = " <a href=\"" + pageLink("v6remove", QString::number(i)) + "\">"
									   + tr("Remove %1").arg(info.fileName().toHtmlEscaped()) + "</a>";
			QString description;
			if (info.exists()) {
				try {
					description = projectDescription(path, true);
				}
				catch (std::exception & ex) {
					// one unreadable project must not keep the others off the page
					logReadError(ex, path);
					description = notReadable + removeLink;
				}
			}
			else
				description = "<i><font color=\"#800000\">" + tr("Project not accessible") + "</font></i>" + removeLink;
			// The whole file name is kept before the new ending: house.v6p belongs to
			// house.v6p.png.
			const QString thumbnail = Wendle::Directories::userDataDir() + "/thumbs/" + info.fileName() + ".png";
			const bool hasThumbnail = QFileInfo(thumbnail).exists();
			list += entryHtml("v6project", info.fileName(), path, hasThumbnail ? thumbnail : QString(),
							  settings.m_thumbNailSize + 8, description);
		}
		if (recent.isEmpty())
			list += "<p><i>" + tr("No project has been opened yet.") + "</i></p>";
		return list;
	}

	// The recent projects have returned above, which leaves the examples and the templates.
	const bool examples = m_currentList == LK_Examples;
	QStringList files;
	if (examples)
		scanDirectoryRecursively(QDir(m_examplesDirectory), files, QStringList{ "v6p" });
	else
		scanDirectoryRecursively(QDir(Wendle::Directories::userDataDir() + "/DB_templates"), files, QStringList{ "v6pp" });
	for (const QString & file : files) {
		const QFileInfo info(file);
		// An example flat.v6p in the folder Roof is shown as "Roof - flat.v6p", a template
		// wall.v6pp as "wall". baseName() cuts at the first dot.
		const QString name = examples ? info.dir().dirName() + " - " + info.fileName() : info.baseName();
		QString description;
		try {
			description = projectDescription(file, false);
		}
		catch (std::exception & ex) {
			logReadError(ex, file);
			description = notReadable;
		}
		// The image lies beside the project, as in flat.v6p.png. An image 120 pixels wide gets a
		// cell of 130; with -1 the entry has no image and the cell follows the thumbnail size of
		// the settings.
		const int width = imageWidth(file + ".png");
		list += entryHtml(examples ? "v6example" : "v6template", name, file, width >= 0 ? file + ".png" : QString(),
						  width >= 0 ? width + 10 : settings.m_thumbNailSize + 8, description);
	}
	if (files.isEmpty())
		list += "<p><i>" + (examples ? tr("No examples found.") : tr("No project templates saved yet.")) + "</i></p>";
	return list;
}


void VlrWelcomeScreen::on_toolButtonNewProject_clicked() {
	emit newProjectClicked();
}


void VlrWelcomeScreen::on_toolButtonOpenProject_clicked() {
	emit openProjectClicked();
}


void VlrWelcomeScreen::on_toolButtonImportProject_clicked() {
	emit importV5ProjectClicked();
}


// A registered link is carried out by its stored scheme and argument, not by parsing the clicked
// text. A link from an earlier build has another token and is not found.
void VlrWelcomeScreen::onAnchorClicked(const QUrl & link) {
	const QString text = link.toString();
	const auto it = m_pageLinks.constFind(text);
	if (it == m_pageLinks.constEnd()) {
		// not a link of the page itself (news, comments): only web and mail addresses are opened
		const QString scheme = link.scheme().toLower();
		if (scheme == "http" || scheme == "https" || scheme == "mailto")
			VlrSettings::instance().m_urlOpener(link);
		else
			KOR::message(QString("Link '%1' is not opened.").arg(text).toStdString(), KOR::MSG_WARNING,
						 "[VlrWelcomeScreen::onAnchorClicked]", 1);
		return;
	}
	// A copy and not a reference: the branches below can lead to a rebuild of the page, which
	// clears m_pageLinks while the argument is still in use.
	const PageLink page = it.value();
	if (page.m_scheme == "v6project")
		emit openProject(page.m_argument);
	else if (page.m_scheme == "v6example")
		emit openExample(page.m_argument);
	else if (page.m_scheme == "v6template")
		emit openTemplate(page.m_argument);
	else if (page.m_scheme == "v6remove") {
		bool ok = false;
		const int index = page.m_argument.toInt(&ok);
		QStringList & recent = VlrSettings::instance().m_recentProjects;
		// toInt() and the range are checked because the list may be shorter than when the link was
		// made.
		if (ok && index >= 0 && index < recent.size())
			recent.removeAt(index);
		// Also done when nothing was removed, which brings the shown list in line with the stored
		// one.
		updateWelcomePage();
		emit updateRecentList();
	}
	else if (page.m_scheme == "update")
		emit softwareUpdateRequested();
	else if (page.m_scheme == "page") {
		if (page.m_argument == "recentFiles")
			m_currentList = LK_RecentProjects;
		else if (page.m_argument == "demoFiles")
			m_currentList = LK_Examples;
		else if (page.m_argument == "templateFiles")
			m_currentList = LK_Templates;
		updateWelcomePage();
	}
}


void VlrWelcomeScreen::downloadFinished(QNetworkReply * reply) {
	// Cleared on success and failure alike, before the rebuild at the end looks at it.
	m_newsRequested = false;
	if (reply->error() != QNetworkReply::NoError) {
		// The failure text takes the place of the news. As the content is then no longer empty,
		// the rebuild shows it and sends no new request.
		m_newsContent = QString("<i>%1</i>").arg(tr("unable to download news content from ") + newsHost().toHtmlEscaped());
		m_newsFailed = true;
	}
	else {
		const QString content = QString::fromUtf8(reply->readAll());
		// The language part is cut out first, while the markers are still as received, and only
		// that part is sanitised.
		m_newsContent = sanitizeHtml(newsSection(content, Wendle::LanguageHandler::langId()));
	}
	// A reply must not be deleted directly in a slot of finished(); the event loop does it later.
	reply->deleteLater();
	updateWelcomePage();
}


void VlrWelcomeScreen::onUpdateInfoRetrieved(int error, QString newestVersion) {
	if (error == 0) {
		// the update information may name a version as N.N
		QString received = newestVersion.trimmed();
		// "6.1" becomes "6.1.0" for the comparison, while the notice shows the version as it was
		// received.
		if (received.count('.') == 1)
			received += ".0";
		try {
			// A version that is not newer leaves the notice as it was.
			if (KOR::Version::lesserVersionNumber(VERSION, received.toStdString())) {
				m_updateInfoNewsContent = "<h1><font style=\"color:#a02020\">" + tr("An update is available!") + "</font></h1><p>"
					+ tr("Current version: <b>%1</b><br>").arg(VERSION)
					+ tr("New Version: <b><font style=\"color:#800000\">%1</font></b></p><p><a href=\"%2\">Download update</a>")
						  .arg(newestVersion.toHtmlEscaped(), "${UPDATE_LINK}")
					+ "</p><hr>";
			}
		}
		catch (KOR::Exception & ex) {
			// a bad version text is reported and changes nothing
			ex.writeMessageStackToError();
			KOR::message(QString("Ignoring the update information with version '%1'.").arg(newestVersion).toStdString(),
						 KOR::MSG_WARNING, "[VlrWelcomeScreen::onUpdateInfoRetrieved]", 1);
		}
	}
	updateWelcomePage();
}
