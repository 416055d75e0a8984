<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Zonewright</source>
        <translation>Über Zonewright</translation>
    </message>
    <message>
        <source>Zonewright - A Client Side Image Map Utility</source>
        <translation>Zonewright - Ein Werkzeug für clientseitige Imagemaps</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AreaListDock</name>
    <message>
        <source>Area List</source>
        <translation>Bereichsliste</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>AreaListModel</name>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>HREF</source>
        <translation>HREF</translation>
    </message>
    <message>
        <source>ALT</source>
        <translation>ALT</translation>
    </message>
</context>
<context>
    <name>AreaOutline</name>
    <message>
        <source>zero width</source>
        <translation>Breite null</translation>
    </message>
    <message>
        <source>zero height</source>
        <translation>Höhe null</translation>
    </message>
    <message>
        <source>radius %1</source>
        <translation>Radius %1</translation>
    </message>
    <message>
        <source>fewer than 3 distinct points</source>
        <translation>weniger als 3 verschiedene Punkte</translation>
    </message>
    <message>
        <source>all points on one line</source>
        <translation>alle Punkte auf einer Geraden</translation>
    </message>
    <message>
        <source>polygon crosses itself (edges %1 and %2)</source>
        <translation>das Polygon schneidet sich selbst (Kanten %1 und %2)</translation>
    </message>
    <message>
        <source>a circle needs %1 coordinates, it has %2</source>
        <translation>ein Kreis braucht %1 Koordinaten, er hat %2</translation>
    </message>
    <message>
        <source>a polygon needs %1 coordinates, it has %2</source>
        <translation>ein Polygon braucht %1 Koordinaten, es hat %2</translation>
    </message>
    <message>
        <source>a rect needs %1 coordinates, it has %2</source>
        <translation>ein Rechteck braucht %1 Koordinaten, es hat %2</translation>
    </message>
</context>
<context>
    <name>AreaPopupMenu</name>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>C&amp;ircle</source>
        <translation>&amp;Kreis</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Polygon</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Kop&amp;ieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>Eigensc&amp;haften</translation>
    </message>
</context>
<context>
    <name>AreaPropertiesDialog</name>
    <message>
        <source>Coordinates:</source>
        <translation>Koordinaten:</translation>
    </message>
    <message>
        <source>The coordinates must be whole numbers inside the picture, as the shape needs them: x1,y1,x2,y2 for a rectangle, x,y,radius for a circle, at least three x,y pairs for a polygon.</source>
        <translation>Die Koordinaten müssen ganze Zahlen innerhalb des Bildes sein, wie die Form sie braucht: x1,y1,x2,y2 für ein Rechteck, x,y,Radius für einen Kreis, mindestens drei x,y-Paare für ein Polygon.</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Bereichseigenschaften</translation>
    </message>
    <message>
        <source> - Map Default</source>
        <translation> - Vorgabe der Karte</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>ALT:</source>
        <translation>ALT:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Title (IE 4+):</source>
        <translation>Titel (IE 4+):</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Weitere:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ChoosePage</name>
    <message>
        <source>Open HtmlFile</source>
        <translation>HTML-Datei öffnen</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>Save changes to map %1?</source>
        <translation>Änderungen an der Karte %1 speichern?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws clickable areas over pictures and writes the HTML image map.</source>
        <translation>Zeichnet anklickbare Bereiche über Bilder und schreibt die HTML-Imagemap.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>HTML pages to open their maps, or pictures to draw a map over.</source>
        <translation>HTML-Seiten, deren Karten geöffnet werden, oder Bilder, über die eine Karte gezeichnet wird.</translation>
    </message>
    <message>
        <source>[files...]</source>
        <translation>[Dateien...]</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Edit Coordinates</source>
        <translation>Koordinaten bearbeiten</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Use Right Mouse Button To End Polygon</source>
        <translation>Mit der rechten Maustaste das Polygon abschließen</translation>
    </message>
    <message>
        <source>Polygon Is Full (50 Points), Use Right Mouse Button To End Polygon</source>
        <translation>Das Polygon ist voll (50 Punkte), mit der rechten Maustaste abschließen</translation>
    </message>
    <message>
        <source>Area Size Error</source>
        <translation>Bereich zu klein</translation>
    </message>
    <message>
        <source>Area is smaller than minimum configured size, Discarding.</source>
        <translation>Der Bereich ist kleiner als die eingestellte Mindestgröße und wird verworfen.</translation>
    </message>
    <message>
        <source>Area is smaller than minimum configured size</source>
        <translation>Der Bereich ist kleiner als die eingestellte Mindestgröße</translation>
    </message>
    <message>
        <source>Changing the image will remove your selection areas. Continue?</source>
        <translation>Ein anderes Bild entfernt Ihre Bereiche. Fortfahren?</translation>
    </message>
    <message>
        <source>Zonewright Information</source>
        <translation>Zonewright-Hinweis</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Karteneigenschaften</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Paste Area</source>
        <translation>Bereich einfügen</translation>
    </message>
    <message>
        <source>Move Area</source>
        <translation>Bereich verschieben</translation>
    </message>
    <message>
        <source>Resize Area</source>
        <translation>Bereichsgröße ändern</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Bereich zeichnen</translation>
    </message>
    <message>
        <source>Zonewright</source>
        <translation>Zonewright</translation>
    </message>
    <message>
        <source>Clear Areas</source>
        <translation>Bereiche entfernen</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Bereichseigenschaften</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>read error</source>
        <translation>Lesefehler</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>No findings: every visitor can use this map.</source>
        <translation>Keine Befunde: Jeder Besucher kann diese Karte benutzen.</translation>
    </message>
    <message>
        <source>1 finding. Choose one to go to it.</source>
        <translation>1 Befund. Wählen Sie ihn, um zur Stelle zu gehen.</translation>
    </message>
    <message>
        <source>%1 findings. Choose one to go to it.</source>
        <translation>%1 Befunde. Wählen Sie einen, um zur Stelle zu gehen.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FrameMenus</name>
    <message>
        <source>Area &amp;List</source>
        <translation>Bereichs&amp;liste</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange &amp;Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Zonewright...</source>
        <translation>Ü&amp;ber Zonewright...</translation>
    </message>
    <message>
        <source>Save Map &amp;To...</source>
        <translation>Karte &amp;speichern in</translation>
    </message>
    <message>
        <source>ClipBoard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;SVG...</source>
        <translation>&amp;SVG...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Map	Ctrl+N</source>
        <translation>&amp;Neue Karte	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open Html File...	Ctrl+O</source>
        <translation>HTML-Datei ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>Einste&amp;llungen...</translation>
    </message>
    <message>
        <source>&amp;Log Bug_Enhancement</source>
        <translation>Fehler/Verbesserung &amp;melden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederherstellen	Ctrl+Y</translation>
    </message>
    <message>
        <source>Open &amp;Image File...</source>
        <translation>B&amp;ilddatei öffnen...</translation>
    </message>
    <message>
        <source>&amp;Map Properties...</source>
        <translation>Karten&amp;eigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Check Map</source>
        <translation>Karte p&amp;rüfen</translation>
    </message>
    <message>
        <source>&amp;Open Text File...	Ctrl+O</source>
        <translation>Textdatei &amp;öffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save Text File...	Ctrl+S</source>
        <translation>Textdatei &amp;speichern...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save Text &amp;As...	Ctrl+Shift+S</source>
        <translation>Textdatei speichern &amp;unter...	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>C&amp;heck Page</source>
        <translation>Seite &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Alles &amp;markieren	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Map Actions</source>
        <translation>&amp;Kartenaktionen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>Ver&amp;größern	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Ver&amp;kleinern	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Fit in Window	Ctrl+9</source>
        <translation>An &amp;Fenster anpassen	Ctrl+9</translation>
    </message>
    <message>
        <source>&amp;Open Html File...</source>
        <translation>HTML-Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Re-Load Maps</source>
        <translation>Karten neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;More Windows...</source>
        <translation>&amp;Weitere Fenster...</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>&amp;Remove Missing Files</source>
        <translation>&amp;Fehlende Dateien entfernen</translation>
    </message>
    <message>
        <source>&amp;25 %</source>
        <translation>&amp;25 %</translation>
    </message>
    <message>
        <source>&amp;50 %</source>
        <translation>&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;100 %	Ctrl+0</source>
        <translation>&amp;100 %	Ctrl+0</translation>
    </message>
    <message>
        <source>20&amp;0 %</source>
        <translation>20&amp;0 %</translation>
    </message>
    <message>
        <source>&amp;400 %</source>
        <translation>&amp;400 %</translation>
    </message>
    <message>
        <source>&amp;800 %</source>
        <translation>&amp;800 %</translation>
    </message>
    <message>
        <source>1&amp;600 %</source>
        <translation>1&amp;600 %</translation>
    </message>
</context>
<context>
    <name>FrameToolbar</name>
    <message>
        <source>New Map</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Open Html File</source>
        <translation>HTML-Datei öffnen</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Bilddatei öffnen</translation>
    </message>
    <message>
        <source>File Save...</source>
        <translation>Datei speichern...</translation>
    </message>
    <message>
        <source>File Save As...</source>
        <translation>Datei speichern unter...</translation>
    </message>
    <message>
        <source>Save to ClipBoard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Karteneigenschaften</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save Html File</source>
        <translation>HTML-Datei speichern</translation>
    </message>
</context>
<context>
    <name>HtmlMapOpener</name>
    <message>
        <source>Unable to read %1:
%2</source>
        <translation>%1 kann nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>Open Html File</source>
        <translation>HTML-Datei öffnen</translation>
    </message>
    <message>
        <source>No image maps found in %1</source>
        <translation>Keine Imagemaps in %1 gefunden</translation>
    </message>
    <message>
        <source>%1 holds more than Zonewright reads: %2 maps and %3 areas were left out. Saving the page keeps them as they are.</source>
        <translation>%1 enthält mehr, als Zonewright liest: %2 Karten und %3 Bereiche wurden ausgelassen. Beim Speichern der Seite bleiben sie, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>HtmlMapReader</name>
    <message>
        <source>The path is too long</source>
        <translation>Der Pfad ist zu lang</translation>
    </message>
</context>
<context>
    <name>ImageFilePrompt</name>
    <message>
        <source>Open Image File</source>
        <translation>Bilddatei öffnen</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.jpg *.jpeg *.jpe *.jfif *.png *.webp *.bmp)</source>
        <translation>Bilder (*.gif *.jpg *.jpeg *.jpe *.jfif *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>MapChecker</name>
    <message>
        <source>%1 area %2 (%3): %4</source>
        <translation>%1, Bereich %2 (%3): %4</translation>
    </message>
    <message>
        <source>SHAPE &quot;%1&quot; is no shape browsers know; they take it for a rect</source>
        <translation>SHAPE "%1" ist keine Form, die Browser kennen; sie nehmen ein Rechteck an</translation>
    </message>
    <message>
        <source>neither HREF nor NOHREF</source>
        <translation>weder HREF noch NOHREF</translation>
    </message>
    <message>
        <source>HREF is empty</source>
        <translation>HREF ist leer</translation>
    </message>
    <message>
        <source>empty ALT text: a screen reader cannot name this link</source>
        <translation>leerer ALT-Text: Ein Bildschirmleser kann diesen Link nicht benennen</translation>
    </message>
    <message>
        <source>no ALT text: a screen reader cannot name this link</source>
        <translation>kein ALT-Text: Ein Bildschirmleser kann diesen Link nicht benennen</translation>
    </message>
    <message>
        <source>map &quot;%1&quot;</source>
        <translation>Karte "%1"</translation>
    </message>
    <message>
        <source>coordinates &quot;%1&quot; do not parse as integers</source>
        <translation>die Koordinaten "%1" sind keine ganzen Zahlen</translation>
    </message>
    <message>
        <source>%1; browsers ignore it</source>
        <translation>%1; Browser übergehen den Bereich</translation>
    </message>
    <message>
        <source>comes after the default area %1, which takes every click first</source>
        <translation>steht hinter dem Vorgabebereich %1, der jeden Klick zuerst nimmt</translation>
    </message>
    <message>
        <source>wholly outside the %1 picture</source>
        <translation>ganz außerhalb des Bildes (%1)</translation>
    </message>
    <message>
        <source>partly outside the %1 picture</source>
        <translation>teilweise außerhalb des Bildes (%1)</translation>
    </message>
    <message>
        <source>never clicked: the areas before it cover every pixel of it</source>
        <translation>nie angeklickt: Die Bereiche davor decken jedes seiner Pixel</translation>
    </message>
</context>
<context>
    <name>MapExchange</name>
    <message>
        <source>Please paste (control-v) the map data into the window &lt;%1&gt;</source>
        <translation>Bitte fügen Sie die Kartendaten in das Fenster &lt;%1&gt; ein (Strg+V)</translation>
    </message>
    <message>
        <source>No Selection Areas</source>
        <translation>Keine Bereiche</translation>
    </message>
    <message>
        <source>New Map Save</source>
        <translation>Neue Karte speichern</translation>
    </message>
    <message>
        <source>Do you wish to Reload ALL maps?</source>
        <translation>Wollen Sie ALLE Karten neu laden?</translation>
    </message>
    <message>
        <source>Map Reload</source>
        <translation>Karten neu laden</translation>
    </message>
    <message>
        <source>The changes to map %1 are not in the page yet and are lost when it is reloaded. Reload it all the same?</source>
        <translation>Die Änderungen an der Karte %1 stehen noch nicht in der Seite und gehen beim Neuladen verloren. Trotzdem neu laden?</translation>
    </message>
</context>
<context>
    <name>MapPropertiesDialog</name>
    <message>
        <source>Map Properties</source>
        <translation>Karteneigenschaften</translation>
    </message>
    <message>
        <source>Image File:</source>
        <translation>Bilddatei:</translation>
    </message>
    <message>
        <source>Set Default Map Area</source>
        <translation>Vorgabebereich festlegen</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Kartenname:</translation>
    </message>
    <message>
        <source>Map Is In Html File:</source>
        <translation>Karte steht in HTML-Datei:</translation>
    </message>
    <message>
        <source>Html Image Loc:</source>
        <translation>Bildpfad im HTML:</translation>
    </message>
    <message>
        <source>Image Size: </source>
        <translation>Bildgröße: </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Can&apos;t find image file</source>
        <translation>Bilddatei nicht gefunden</translation>
    </message>
    <message>
        <source>Changing the image will remove your selection areas. Continue?</source>
        <translation>Ein anderes Bild entfernt Ihre Bereiche. Fortfahren?</translation>
    </message>
    <message>
        <source>Zonewright Information</source>
        <translation>Zonewright-Hinweis</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>picture &quot;%1&quot; of map &quot;%2&quot; is not loaded</source>
        <translation>das Bild "%1" der Karte "%2" ist nicht geladen</translation>
    </message>
    <message>
        <source>Check Map - %1</source>
        <translation>Karte prüfen - %1</translation>
    </message>
    <message>
        <source>No Selection Areas</source>
        <translation>Keine Bereiche</translation>
    </message>
    <message>
        <source>An SVG map is drawn over its picture: open the map&apos;s picture first.</source>
        <translation>Eine SVG-Karte wird über ihr Bild gezeichnet: Öffnen Sie zuerst das Bild der Karte.</translation>
    </message>
    <message>
        <source>Save Map To SVG</source>
        <translation>Karte als SVG speichern</translation>
    </message>
    <message>
        <source>SVG File(*.svg)</source>
        <translation>SVG-Datei(*.svg)</translation>
    </message>
    <message>
        <source>Unable to save %1:
%2</source>
        <translation>%1 kann nicht gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Map saved as %1; the inline SVG is on the clipboard</source>
        <translation>Karte als %1 gespeichert; das eingebettete SVG liegt in der Zwischenablage</translation>
    </message>
</context>
<context>
    <name>MdiFrame</name>
    <message>
        <source>Unable to create MDI window</source>
        <translation>Das Fenster kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>MoreWindowsDialog</name>
    <message>
        <source>Select Window</source>
        <translation>Fenster auswählen</translation>
    </message>
</context>
<context>
    <name>PageChecker</name>
    <message>
        <source>IMG of map &quot;%1&quot; has WIDTH=&quot;%2&quot; HEIGHT=&quot;%3&quot; but its picture is %4x%5: the browser scales the picture and the areas will be off</source>
        <translation>das IMG der Karte "%1" hat WIDTH="%2" HEIGHT="%3", sein Bild ist aber %4x%5: Der Browser skaliert das Bild, und die Bereiche liegen daneben</translation>
    </message>
    <message>
        <source>a second map named &quot;%1&quot; (the first is on line %2): browsers use only the first</source>
        <translation>eine zweite Karte namens "%1" (die erste steht in Zeile %2): Browser nehmen nur die erste</translation>
    </message>
    <message>
        <source>USEMAP &quot;%1&quot; names no map of this page</source>
        <translation>USEMAP "%1" nennt keine Karte dieser Seite</translation>
    </message>
    <message>
        <source>USEMAP &quot;%1&quot; lacks its &quot;#&quot;: browsers use no map</source>
        <translation>USEMAP "%1" fehlt das "#": Browser nehmen keine Karte</translation>
    </message>
    <message>
        <source>IMG using map &quot;%1&quot; has an empty ALT text</source>
        <translation>das IMG, das die Karte "%1" nutzt, hat einen leeren ALT-Text</translation>
    </message>
    <message>
        <source>IMG using map &quot;%1&quot; has no ALT text</source>
        <translation>das IMG, das die Karte "%1" nutzt, hat keinen ALT-Text</translation>
    </message>
    <message>
        <source>picture &quot;%1&quot; of map &quot;%2&quot; %3</source>
        <translation>Bild "%1" der Karte "%2": %3</translation>
    </message>
    <message>
        <source>%1 is used by no IMG</source>
        <translation>%1 wird von keinem IMG benutzt</translation>
    </message>
</context>
<context>
    <name>PageFileCheck</name>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>PageWriteBack</name>
    <message>
        <source>%1 already has a map named %2. Replace it?</source>
        <translation>%1 hat schon eine Karte namens %2. Ersetzen?</translation>
    </message>
    <message>
        <source>Save Map</source>
        <translation>Karte speichern</translation>
    </message>
</context>
<context>
    <name>PictureProblemReport</name>
    <message>
        <source>cannot be found</source>
        <translation>wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Map %1: &quot;%2&quot;: %3.</source>
        <translation>Karte %1: "%2": %3.</translation>
    </message>
    <message>
        <source>The picture of a map cannot be shown:
</source>
        <translation>Das Bild einer Karte kann nicht gezeigt werden:
</translation>
    </message>
    <message>
        <source>The pictures of these maps cannot be shown:
</source>
        <translation>Die Bilder dieser Karten können nicht gezeigt werden:
</translation>
    </message>
</context>
<context>
    <name>PictureSizeCache</name>
    <message>
        <source>cannot be found</source>
        <translation>wurde nicht gefunden</translation>
    </message>
    <message>
        <source>cannot be loaded: %1</source>
        <translation>kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>PictureStatus</name>
    <message>
        <source>it loaded</source>
        <translation>es wurde geladen</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>die Datei ist kein Bild</translation>
    </message>
    <message>
        <source>this kind of picture is not supported</source>
        <translation>diese Art Bild wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the file ends too early (truncated)</source>
        <translation>die Datei endet zu früh (abgeschnitten)</translation>
    </message>
    <message>
        <source>the picture data are damaged (corrupt)</source>
        <translation>die Bilddaten sind beschädigt</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>das Bild ist zu groß</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2.</source>
        <translation>Das Bild "%1" kann nicht geladen werden: %2.</translation>
    </message>
</context>
<context>
    <name>ProgramPropertiesDialog</name>
    <message>
        <source>Zonewright Properties</source>
        <translation>Einstellungen von Zonewright</translation>
    </message>
    <message>
        <source>Invert Map Areas</source>
        <translation>Kartenbereiche invertieren</translation>
    </message>
    <message>
        <source>Auto Save Html on Close</source>
        <translation>HTML beim Schließen speichern</translation>
    </message>
    <message>
        <source>Minimize Edit Window(s) on Open</source>
        <translation>Textfenster beim Öffnen minimieren</translation>
    </message>
    <message>
        <source>Reduce JPEG pictures to 256 colours</source>
        <translation>JPEG-Bilder auf 256 Farben reduzieren</translation>
    </message>
    <message>
        <source>Default Html Suffix:</source>
        <translation>HTML-Endung:</translation>
    </message>
    <message>
        <source>Minimum Size of Selection Area (In Pixels):</source>
        <translation>Mindestgröße eines Bereichs (in Pixeln):</translation>
    </message>
    <message>
        <source>Area Border Size:</source>
        <translation>Randbreite der Bereiche:</translation>
    </message>
    <message>
        <source>HTML style:</source>
        <translation>HTML-Stil:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>HTML files (*.htm *.html)</source>
        <translation>HTML-Dateien (*.htm *.html)</translation>
    </message>
    <message>
        <source>Unable to display view</source>
        <translation>Die Ansicht kann nicht gezeigt werden</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Systemfehler</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Free software by the Zonewright developers</source>
        <translation>Freie Software der Zonewright-Entwickler</translation>
    </message>
    <message>
        <source>Click HERE for Zonewright Website</source>
        <translation>HIER klicken für die Website von Zonewright</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>Dateioperationen</translation>
    </message>
    <message>
        <source>Undo and redo commands</source>
        <translation>Befehle zum Rückgängigmachen und Wiederherstellen</translation>
    </message>
    <message>
        <source>MDI Window commands</source>
        <translation>Befehle für die Fenster</translation>
    </message>
    <message>
        <source>Help commands</source>
        <translation>Befehle der Hilfe</translation>
    </message>
    <message>
        <source>Save Map To..</source>
        <translation>Karte speichern in..</translation>
    </message>
    <message>
        <source>Zonewright Properties</source>
        <translation>Einstellungen von Zonewright</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Log a Bug/Suggest an Enhancement</source>
        <translation>Einen Fehler melden oder eine Verbesserung vorschlagen</translation>
    </message>
    <message>
        <source>Open a New Map Window</source>
        <translation>Ein neues Kartenfenster öffnen</translation>
    </message>
    <message>
        <source>Open Html File and Parse It</source>
        <translation>Eine HTML-Datei öffnen und ihre Karten lesen</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Die Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Die Fenster nebeneinander anordnen, ohne Überlappung</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Die Symbole am unteren Rand des Fensters anordnen</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <source>Zonewright Help File</source>
        <translation>Hilfe zu Zonewright</translation>
    </message>
    <message>
        <source>About Zonewright</source>
        <translation>Über Zonewright</translation>
    </message>
    <message>
        <source>Save the map as a responsive SVG file, and the SVG on the clipboard</source>
        <translation>Die Karte als mitskalierende SVG-Datei speichern und das SVG in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>List what keeps the map from working for every visitor</source>
        <translation>Auflisten, was die Karte für manche Besucher unbrauchbar macht</translation>
    </message>
    <message>
        <source>List what keeps the page&apos;s maps from working for every visitor</source>
        <translation>Auflisten, was die Karten der Seite für manche Besucher unbrauchbar macht</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Alles &amp;markieren	Ctrl+A</translation>
    </message>
</context>
<context>
    <name>TextFileIo</name>
    <message>
        <source>Saving data into %1</source>
        <translation>Daten werden in %1 gespeichert</translation>
    </message>
    <message>
        <source>Save Html File</source>
        <translation>HTML-Datei speichern</translation>
    </message>
    <message>
        <source>The path is longer than %1 characters</source>
        <translation>Der Pfad ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>Unable to save %1:
%2</source>
        <translation>%1 kann nicht gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>TextWindow</name>
    <message>
        <source>HTML Edit</source>
        <translation>HTML-Bearbeitung</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
    <message>
        <source>Check Page - %1</source>
        <translation>Seite prüfen - %1</translation>
    </message>
</context>
<context>
    <name>ViewReadout</name>
    <message>
        <source>%1 point</source>
        <translation>%1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
</context>
</TS>
