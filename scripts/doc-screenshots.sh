#!/usr/bin/env bash
# Makes the pictures of the help pages and of the user guide again and copies them into the
# source tree, so that they show the program as it is:
#
#   scripts/doc-screenshots.sh [build directory]
#
# The tests that take them (the new-project journey, label "journey", and a few dialog tests)
# run one at a time on a virtual X display (scripts/with-xvfb.sh, 1920x1200) with
# VALLORN_SCREENSHOT_DIR set; then the chosen pictures are copied:
#   - into Vallorn6/help/images (the PDF help pages print them),
#   - into resources/help/ProjectChecks/images (the project check page shows it),
#   - into docs/images/user-guide (docs/user-guide.md shows them).
# Needs the packages xvfb and openbox (scripts/install-deps.sh) and a build with the tests.
# Look at the pictures before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."
SOURCE_DIR="$(pwd)"
BUILD_DIR="$(cd "${1:-build}" && pwd)"

SHOT_DIR="$(mktemp -d)"
trap 'rm -rf "${SHOT_DIR}"' EXIT

# the tests whose pictures are taken (ctest names, as a regular expression)
TESTS='Vallorn6JourneyNewProjectTest|FieldEditorFixture.NewConditionHelpAndAlternatives|MaterialEditDialogTest.opensWithinTheScreenWithItsButtons|OutputFixture.NewDefinitionNeedsAGridAndGetsOneFromTheGridButton|MaterialCheckDialogTest.*|MainWindowTest.screenshotOfTheStartPage'

# picture taken -> file in the source tree
PICTURES=(
  "field-condition-leakage.png                 Vallorn6/help/images/leakage-source.png"
  "journey_J2_08_location_climate.png          Vallorn6/help/images/climate-location.png"
  "journey_J2_03_material_database.png         Vallorn6/help/images/material-database.png"
  "material-edit-dialog.png                    Vallorn6/help/images/material-editor.png"
  "output-edit-dialog.png                      Vallorn6/help/images/output-dialog.png"
  "vallorn6-project-check-dialog.png           resources/help/ProjectChecks/images/project-check-dialog.png"
  "Vallorn6_MainWindow_startPage.png           docs/images/user-guide/01-start-page.png"
  "journey_J2_01_wizard.png                    docs/images/user-guide/02-wizard-start.png"
  "journey_J2_02_location.png                  docs/images/user-guide/03-wizard-location.png"
  "journey_J2_03_material_database.png         docs/images/user-guide/04-material-database.png"
  "journey_J2_03_materials.png                 docs/images/user-guide/05-wizard-materials.png"
  "journey_J2_04_layers.png                    docs/images/user-guide/06-wizard-layers.png"
  "journey_J2_05_interfaces.png                docs/images/user-guide/07-wizard-interfaces.png"
  "journey_J2_06_outputs.png                   docs/images/user-guide/08-wizard-outputs.png"
  "journey_J2_07_assessments.png               docs/images/user-guide/09-wizard-assessments.png"
  "journey_J2_08_construction.png              docs/images/user-guide/10-construction.png"
  "journey_J2_08_location_climate.png          docs/images/user-guide/11-location-climate.png"
  "journey_J2_09_project_check.png             docs/images/user-guide/12-project-check.png"
  "journey_J2_10_simulation_page.png           docs/images/user-guide/13-simulation-page.png"
  "journey_J2_12_assessment_report.png         docs/images/user-guide/14-assessment-report.png"
  "journey_J17_03_wizard_preview.png           docs/images/user-guide/15-2d-wizard-geometry.png"
  "journey_J17_02_brick_drawn.png              docs/images/user-guide/16-2d-drawing.png"
  "journey_J17_05_interfaces_assigned.png      docs/images/user-guide/17-2d-interfaces.png"
  "journey_J17_06_automatic_grid.png           docs/images/user-guide/18-2d-automatic-grid.png"
  "journey_J17_07_grid.png                     docs/images/user-guide/19-2d-grid.png"
)

rc=0
(cd "${BUILD_DIR}" && VALLORN_SCREENSHOT_DIR="${SHOT_DIR}" QT_QPA_PLATFORM=xcb \
  "${SOURCE_DIR}/scripts/with-xvfb.sh" 1920x1200x24 ctest -R "${TESTS}" --output-on-failure) || rc=$?

missing=0
for entry in "${PICTURES[@]}"; do
  read -r taken target <<<"${entry}"
  if [ ! -f "${SHOT_DIR}/${taken}" ]; then
    echo "doc-screenshots: no picture ${taken} (for ${target})" >&2
    missing=1
    continue
  fi
  mkdir -p "$(dirname "${SOURCE_DIR}/${target}")"
  cp "${SHOT_DIR}/${taken}" "${SOURCE_DIR}/${target}"
  echo "${target}"
done
[ ${rc} -eq 0 ] && [ ${missing} -eq 0 ]
