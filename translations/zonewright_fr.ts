<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Zonewright</source>
        <translation>À propos de Zonewright</translation>
    </message>
    <message>
        <source>Zonewright - A Client Side Image Map Utility</source>
        <translation>Zonewright - Un outil pour cartes d&apos;images côté client</translation>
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
        <translation>Courriel : %1</translation>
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
        <translation>Liste des zones</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>AreaListModel</name>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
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
        <translation>largeur nulle</translation>
    </message>
    <message>
        <source>zero height</source>
        <translation>hauteur nulle</translation>
    </message>
    <message>
        <source>radius %1</source>
        <translation>rayon %1</translation>
    </message>
    <message>
        <source>fewer than 3 distinct points</source>
        <translation>moins de 3 points distincts</translation>
    </message>
    <message>
        <source>all points on one line</source>
        <translation>tous les points sur une même droite</translation>
    </message>
    <message>
        <source>polygon crosses itself (edges %1 and %2)</source>
        <translation>le polygone se coupe lui-même (côtés %1 et %2)</translation>
    </message>
    <message>
        <source>a circle needs %1 coordinates, it has %2</source>
        <translation>un cercle demande %1 coordonnées, il en a %2</translation>
    </message>
    <message>
        <source>a polygon needs %1 coordinates, it has %2</source>
        <translation>un polygone demande %1 coordonnées, il en a %2</translation>
    </message>
    <message>
        <source>a rect needs %1 coordinates, it has %2</source>
        <translation>un rectangle demande %1 coordonnées, il en a %2</translation>
    </message>
</context>
<context>
    <name>AreaPopupMenu</name>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>C&amp;ircle</source>
        <translation>C&amp;ercle</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Polygone</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>Propr&amp;iétés</translation>
    </message>
</context>
<context>
    <name>AreaPropertiesDialog</name>
    <message>
        <source>Coordinates:</source>
        <translation>Coordonnées :</translation>
    </message>
    <message>
        <source>The coordinates must be whole numbers inside the picture, as the shape needs them: x1,y1,x2,y2 for a rectangle, x,y,radius for a circle, at least three x,y pairs for a polygon.</source>
        <translation>Les coordonnées doivent être des nombres entiers à l&apos;intérieur de l&apos;image, comme la forme les demande : x1,y1,x2,y2 pour un rectangle, x,y,rayon pour un cercle, au moins trois paires x,y pour un polygone.</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Propriétés de la zone</translation>
    </message>
    <message>
        <source> - Map Default</source>
        <translation> - Zone par défaut</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>ALT:</source>
        <translation>ALT :</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>Title (IE 4+):</source>
        <translation>Titre (IE 4+) :</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Autres :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ChoosePage</name>
    <message>
        <source>Open HtmlFile</source>
        <translation>Ouvrir un fichier HTML</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>Save changes to map %1?</source>
        <translation>Enregistrer les modifications de la carte %1 ?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws clickable areas over pictures and writes the HTML image map.</source>
        <translation>Trace des zones cliquables sur des images et écrit la carte d&apos;image HTML.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>HTML pages to open their maps, or pictures to draw a map over.</source>
        <translation>Pages HTML dont ouvrir les cartes, ou images sur lesquelles tracer une carte.</translation>
    </message>
    <message>
        <source>[files...]</source>
        <translation>[fichiers...]</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Edit Coordinates</source>
        <translation>Modifier les coordonnées</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Use Right Mouse Button To End Polygon</source>
        <translation>Terminez le polygone avec le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Polygon Is Full (50 Points), Use Right Mouse Button To End Polygon</source>
        <translation>Le polygone est plein (50 points), terminez-le avec le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Area Size Error</source>
        <translation>Zone trop petite</translation>
    </message>
    <message>
        <source>Area is smaller than minimum configured size, Discarding.</source>
        <translation>La zone est plus petite que la taille minimale réglée ; elle est abandonnée.</translation>
    </message>
    <message>
        <source>Area is smaller than minimum configured size</source>
        <translation>La zone est plus petite que la taille minimale réglée</translation>
    </message>
    <message>
        <source>Changing the image will remove your selection areas. Continue?</source>
        <translation>Changer d&apos;image supprimera vos zones. Continuer ?</translation>
    </message>
    <message>
        <source>Zonewright Information</source>
        <translation>Information Zonewright</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>Supprimer la zone</translation>
    </message>
    <message>
        <source>Paste Area</source>
        <translation>Coller la zone</translation>
    </message>
    <message>
        <source>Move Area</source>
        <translation>Déplacer la zone</translation>
    </message>
    <message>
        <source>Resize Area</source>
        <translation>Redimensionner la zone</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Tracer la zone</translation>
    </message>
    <message>
        <source>Zonewright</source>
        <translation>Zonewright</translation>
    </message>
    <message>
        <source>Clear Areas</source>
        <translation>Effacer les zones</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Propriétés de la zone</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>read error</source>
        <translation>erreur de lecture</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>No findings: every visitor can use this map.</source>
        <translation>Aucun problème : tout visiteur peut utiliser cette carte.</translation>
    </message>
    <message>
        <source>1 finding. Choose one to go to it.</source>
        <translation>1 problème. Choisissez-le pour vous y rendre.</translation>
    </message>
    <message>
        <source>%1 findings. Choose one to go to it.</source>
        <translation>%1 problèmes. Choisissez-en un pour vous y rendre.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FrameMenus</name>
    <message>
        <source>Area &amp;List</source>
        <translation>&amp;Liste des zones</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Arrange &amp;Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>&amp;Tout fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Zonewright...</source>
        <translation>À &amp;propos de Zonewright...</translation>
    </message>
    <message>
        <source>Save Map &amp;To...</source>
        <translation>&amp;Enregistrer la carte dans</translation>
    </message>
    <message>
        <source>ClipBoard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;SVG...</source>
        <translation>&amp;SVG...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Map	Ctrl+N</source>
        <translation>&amp;Nouvelle carte	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open Html File...	Ctrl+O</source>
        <translation>&amp;Ouvrir un fichier HTML...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;Log Bug_Enhancement</source>
        <translation>Signaler un &amp;bogue ou suggérer une amélioration</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>Open &amp;Image File...</source>
        <translation>Ouvrir une &amp;image...</translation>
    </message>
    <message>
        <source>&amp;Map Properties...</source>
        <translation>Propriétés de la &amp;carte...</translation>
    </message>
    <message>
        <source>&amp;Check Map</source>
        <translation>&amp;Vérifier la carte</translation>
    </message>
    <message>
        <source>&amp;Open Text File...	Ctrl+O</source>
        <translation>&amp;Ouvrir un fichier texte...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save Text File...	Ctrl+S</source>
        <translation>&amp;Enregistrer le fichier texte...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save Text &amp;As...	Ctrl+Shift+S</source>
        <translation>Enregistrer &amp;sous...	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>C&amp;heck Page</source>
        <translation>&amp;Vérifier la page</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Tout sélectionner	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Map Actions</source>
        <translation>Actions de &amp;carte</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>Zoom &amp;avant	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Zoom a&amp;rrière	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Fit in Window	Ctrl+9</source>
        <translation>A&amp;juster à la fenêtre	Ctrl+9</translation>
    </message>
    <message>
        <source>&amp;Open Html File...</source>
        <translation>&amp;Ouvrir un fichier HTML...</translation>
    </message>
    <message>
        <source>&amp;Re-Load Maps</source>
        <translation>&amp;Recharger les cartes</translation>
    </message>
    <message>
        <source>&amp;More Windows...</source>
        <translation>&amp;Autres fenêtres...</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>&amp;Remove Missing Files</source>
        <translation>&amp;Supprimer les fichiers manquants</translation>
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
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Open Html File</source>
        <translation>Ouvrir un fichier HTML</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>File Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>File Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save to ClipBoard</source>
        <translation>Dans le presse-papiers</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save Html File</source>
        <translation>Enregistrer le fichier HTML</translation>
    </message>
</context>
<context>
    <name>HtmlMapOpener</name>
    <message>
        <source>Unable to read %1:
%2</source>
        <translation>Impossible de lire %1 :
%2</translation>
    </message>
    <message>
        <source>Open Html File</source>
        <translation>Ouvrir un fichier HTML</translation>
    </message>
    <message>
        <source>No image maps found in %1</source>
        <translation>Aucune carte d&apos;image trouvée dans %1</translation>
    </message>
    <message>
        <source>%1 holds more than Zonewright reads: %2 maps and %3 areas were left out. Saving the page keeps them as they are.</source>
        <translation>%1 contient plus que ce que Zonewright lit : %2 cartes et %3 zones ont été laissées de côté. L&apos;enregistrement de la page les garde telles quelles.</translation>
    </message>
</context>
<context>
    <name>HtmlMapReader</name>
    <message>
        <source>The path is too long</source>
        <translation>Le chemin est trop long</translation>
    </message>
</context>
<context>
    <name>ImageFilePrompt</name>
    <message>
        <source>Open Image File</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.jpg *.jpeg *.jpe *.jfif *.png *.webp *.bmp)</source>
        <translation>Images (*.gif *.jpg *.jpeg *.jpe *.jfif *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>MapChecker</name>
    <message>
        <source>%1 area %2 (%3): %4</source>
        <translation>%1, zone %2 (%3) : %4</translation>
    </message>
    <message>
        <source>SHAPE &quot;%1&quot; is no shape browsers know; they take it for a rect</source>
        <translation>SHAPE "%1" n&apos;est pas une forme connue des navigateurs ; ils la prennent pour un rectangle</translation>
    </message>
    <message>
        <source>neither HREF nor NOHREF</source>
        <translation>ni HREF ni NOHREF</translation>
    </message>
    <message>
        <source>HREF is empty</source>
        <translation>HREF est vide</translation>
    </message>
    <message>
        <source>empty ALT text: a screen reader cannot name this link</source>
        <translation>texte ALT vide : un lecteur d&apos;écran ne peut pas nommer ce lien</translation>
    </message>
    <message>
        <source>no ALT text: a screen reader cannot name this link</source>
        <translation>pas de texte ALT : un lecteur d&apos;écran ne peut pas nommer ce lien</translation>
    </message>
    <message>
        <source>map &quot;%1&quot;</source>
        <translation>carte "%1"</translation>
    </message>
    <message>
        <source>coordinates &quot;%1&quot; do not parse as integers</source>
        <translation>les coordonnées "%1" ne sont pas des nombres entiers</translation>
    </message>
    <message>
        <source>%1; browsers ignore it</source>
        <translation>%1 ; les navigateurs l&apos;ignorent</translation>
    </message>
    <message>
        <source>comes after the default area %1, which takes every click first</source>
        <translation>vient après la zone par défaut %1, qui prend chaque clic en premier</translation>
    </message>
    <message>
        <source>wholly outside the %1 picture</source>
        <translation>entièrement hors de l&apos;image (%1)</translation>
    </message>
    <message>
        <source>partly outside the %1 picture</source>
        <translation>en partie hors de l&apos;image (%1)</translation>
    </message>
    <message>
        <source>never clicked: the areas before it cover every pixel of it</source>
        <translation>jamais cliquée : les zones précédentes en couvrent chaque pixel</translation>
    </message>
</context>
<context>
    <name>MapExchange</name>
    <message>
        <source>Please paste (control-v) the map data into the window &lt;%1&gt;</source>
        <translation>Veuillez coller (Ctrl+V) les données de la carte dans la fenêtre &lt;%1&gt;</translation>
    </message>
    <message>
        <source>No Selection Areas</source>
        <translation>Aucune zone</translation>
    </message>
    <message>
        <source>New Map Save</source>
        <translation>Enregistrer la nouvelle carte</translation>
    </message>
    <message>
        <source>Do you wish to Reload ALL maps?</source>
        <translation>Voulez-vous recharger TOUTES les cartes ?</translation>
    </message>
    <message>
        <source>Map Reload</source>
        <translation>Recharger les cartes</translation>
    </message>
    <message>
        <source>The changes to map %1 are not in the page yet and are lost when it is reloaded. Reload it all the same?</source>
        <translation>Les modifications de la carte %1 ne sont pas encore dans la page et sont perdues au rechargement. La recharger quand même ?</translation>
    </message>
</context>
<context>
    <name>MapPropertiesDialog</name>
    <message>
        <source>Map Properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>Image File:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Set Default Map Area</source>
        <translation>Définir la zone par défaut</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Nom de la carte :</translation>
    </message>
    <message>
        <source>Map Is In Html File:</source>
        <translation>Carte dans le fichier HTML :</translation>
    </message>
    <message>
        <source>Html Image Loc:</source>
        <translation>Chemin de l&apos;image en HTML :</translation>
    </message>
    <message>
        <source>Image Size: </source>
        <translation>Taille de l&apos;image : </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Can&apos;t find image file</source>
        <translation>Image introuvable</translation>
    </message>
    <message>
        <source>Changing the image will remove your selection areas. Continue?</source>
        <translation>Changer d&apos;image supprimera vos zones. Continuer ?</translation>
    </message>
    <message>
        <source>Zonewright Information</source>
        <translation>Information Zonewright</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>picture &quot;%1&quot; of map &quot;%2&quot; is not loaded</source>
        <translation>l&apos;image "%1" de la carte "%2" n&apos;est pas chargée</translation>
    </message>
    <message>
        <source>Check Map - %1</source>
        <translation>Vérifier la carte - %1</translation>
    </message>
    <message>
        <source>No Selection Areas</source>
        <translation>Aucune zone</translation>
    </message>
    <message>
        <source>An SVG map is drawn over its picture: open the map&apos;s picture first.</source>
        <translation>Une carte SVG se dessine sur son image : ouvrez d&apos;abord l&apos;image de la carte.</translation>
    </message>
    <message>
        <source>Save Map To SVG</source>
        <translation>Enregistrer la carte en SVG</translation>
    </message>
    <message>
        <source>SVG File(*.svg)</source>
        <translation>Fichier SVG(*.svg)</translation>
    </message>
    <message>
        <source>Unable to save %1:
%2</source>
        <translation>Impossible d&apos;enregistrer %1 :
%2</translation>
    </message>
    <message>
        <source>Map saved as %1; the inline SVG is on the clipboard</source>
        <translation>Carte enregistrée sous %1 ; le SVG en ligne est dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>MdiFrame</name>
    <message>
        <source>Unable to create MDI window</source>
        <translation>Impossible de créer la fenêtre</translation>
    </message>
</context>
<context>
    <name>MoreWindowsDialog</name>
    <message>
        <source>Select Window</source>
        <translation>Choisir une fenêtre</translation>
    </message>
</context>
<context>
    <name>PageChecker</name>
    <message>
        <source>IMG of map &quot;%1&quot; has WIDTH=&quot;%2&quot; HEIGHT=&quot;%3&quot; but its picture is %4x%5: the browser scales the picture and the areas will be off</source>
        <translation>l&apos;IMG de la carte "%1" a WIDTH="%2" HEIGHT="%3" mais son image fait %4x%5 : le navigateur redimensionne l&apos;image et les zones seront décalées</translation>
    </message>
    <message>
        <source>a second map named &quot;%1&quot; (the first is on line %2): browsers use only the first</source>
        <translation>une deuxième carte nommée "%1" (la première est à la ligne %2) : les navigateurs n&apos;utilisent que la première</translation>
    </message>
    <message>
        <source>USEMAP &quot;%1&quot; names no map of this page</source>
        <translation>USEMAP "%1" ne nomme aucune carte de cette page</translation>
    </message>
    <message>
        <source>USEMAP &quot;%1&quot; lacks its &quot;#&quot;: browsers use no map</source>
        <translation>il manque le "#" à USEMAP "%1" : les navigateurs n&apos;utilisent aucune carte</translation>
    </message>
    <message>
        <source>IMG using map &quot;%1&quot; has an empty ALT text</source>
        <translation>l&apos;IMG qui utilise la carte "%1" a un texte ALT vide</translation>
    </message>
    <message>
        <source>IMG using map &quot;%1&quot; has no ALT text</source>
        <translation>l&apos;IMG qui utilise la carte "%1" n&apos;a pas de texte ALT</translation>
    </message>
    <message>
        <source>picture &quot;%1&quot; of map &quot;%2&quot; %3</source>
        <translation>image "%1" de la carte "%2" : %3</translation>
    </message>
    <message>
        <source>%1 is used by no IMG</source>
        <translation>%1 n&apos;est utilisée par aucun IMG</translation>
    </message>
</context>
<context>
    <name>PageFileCheck</name>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>PageWriteBack</name>
    <message>
        <source>%1 already has a map named %2. Replace it?</source>
        <translation>%1 contient déjà une carte nommée %2. La remplacer ?</translation>
    </message>
    <message>
        <source>Save Map</source>
        <translation>Enregistrer la carte</translation>
    </message>
</context>
<context>
    <name>PictureProblemReport</name>
    <message>
        <source>cannot be found</source>
        <translation>est introuvable</translation>
    </message>
    <message>
        <source>Map %1: &quot;%2&quot;: %3.</source>
        <translation>Carte %1 : "%2" : %3.</translation>
    </message>
    <message>
        <source>The picture of a map cannot be shown:
</source>
        <translation>L&apos;image d&apos;une carte ne peut pas être affichée :
</translation>
    </message>
    <message>
        <source>The pictures of these maps cannot be shown:
</source>
        <translation>Les images de ces cartes ne peuvent pas être affichées :
</translation>
    </message>
</context>
<context>
    <name>PictureSizeCache</name>
    <message>
        <source>cannot be found</source>
        <translation>est introuvable</translation>
    </message>
    <message>
        <source>cannot be loaded: %1</source>
        <translation>ne peut pas être chargée : %1</translation>
    </message>
</context>
<context>
    <name>PictureStatus</name>
    <message>
        <source>it loaded</source>
        <translation>elle a été chargée</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>le fichier n&apos;est pas une image</translation>
    </message>
    <message>
        <source>this kind of picture is not supported</source>
        <translation>ce type d&apos;image n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>the file ends too early (truncated)</source>
        <translation>le fichier se termine trop tôt (tronqué)</translation>
    </message>
    <message>
        <source>the picture data are damaged (corrupt)</source>
        <translation>les données de l&apos;image sont endommagées (corrompues)</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>l&apos;image est trop grande</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2.</source>
        <translation>Impossible de charger l&apos;image "%1" : %2.</translation>
    </message>
</context>
<context>
    <name>ProgramPropertiesDialog</name>
    <message>
        <source>Zonewright Properties</source>
        <translation>Préférences de Zonewright</translation>
    </message>
    <message>
        <source>Invert Map Areas</source>
        <translation>Inverser les zones</translation>
    </message>
    <message>
        <source>Auto Save Html on Close</source>
        <translation>Enregistrer le HTML à la fermeture</translation>
    </message>
    <message>
        <source>Minimize Edit Window(s) on Open</source>
        <translation>Réduire les fenêtres de texte à l&apos;ouverture</translation>
    </message>
    <message>
        <source>Reduce JPEG pictures to 256 colours</source>
        <translation>Réduire les images JPEG à 256 couleurs</translation>
    </message>
    <message>
        <source>Default Html Suffix:</source>
        <translation>Extension HTML :</translation>
    </message>
    <message>
        <source>Minimum Size of Selection Area (In Pixels):</source>
        <translation>Taille minimale d&apos;une zone (en pixels) :</translation>
    </message>
    <message>
        <source>Area Border Size:</source>
        <translation>Épaisseur du contour :</translation>
    </message>
    <message>
        <source>HTML style:</source>
        <translation>Style HTML :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>HTML files (*.htm *.html)</source>
        <translation>Fichiers HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>Unable to display view</source>
        <translation>Impossible d&apos;afficher la vue</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Erreur système</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Free software by the Zonewright developers</source>
        <translation>Logiciel libre des développeurs de Zonewright</translation>
    </message>
    <message>
        <source>Click HERE for Zonewright Website</source>
        <translation>Cliquez ICI pour le site de Zonewright</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>Opérations sur les fichiers</translation>
    </message>
    <message>
        <source>Undo and redo commands</source>
        <translation>Commandes pour annuler et rétablir</translation>
    </message>
    <message>
        <source>MDI Window commands</source>
        <translation>Commandes des fenêtres</translation>
    </message>
    <message>
        <source>Help commands</source>
        <translation>Commandes de l&apos;aide</translation>
    </message>
    <message>
        <source>Save Map To..</source>
        <translation>Enregistrer la carte dans..</translation>
    </message>
    <message>
        <source>Zonewright Properties</source>
        <translation>Préférences de Zonewright</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Log a Bug/Suggest an Enhancement</source>
        <translation>Signaler un bogue ou suggérer une amélioration</translation>
    </message>
    <message>
        <source>Open a New Map Window</source>
        <translation>Ouvrir une nouvelle fenêtre de carte</translation>
    </message>
    <message>
        <source>Open Html File and Parse It</source>
        <translation>Ouvrir un fichier HTML et en lire les cartes</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Disposer les fenêtres en cascade</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Disposer les fenêtres en mosaïque, sans chevauchement</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Réorganiser les icônes au bas de la fenêtre</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Fermer toutes les fenêtres</translation>
    </message>
    <message>
        <source>Zonewright Help File</source>
        <translation>Aide de Zonewright</translation>
    </message>
    <message>
        <source>About Zonewright</source>
        <translation>À propos de Zonewright</translation>
    </message>
    <message>
        <source>Save the map as a responsive SVG file, and the SVG on the clipboard</source>
        <translation>Enregistrer la carte en fichier SVG adaptable, et le SVG dans le presse-papiers</translation>
    </message>
    <message>
        <source>List what keeps the map from working for every visitor</source>
        <translation>Lister ce qui empêche la carte de servir à tous les visiteurs</translation>
    </message>
    <message>
        <source>List what keeps the page&apos;s maps from working for every visitor</source>
        <translation>Lister ce qui empêche les cartes de la page de servir à tous les visiteurs</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Tout sélectionner	Ctrl+A</translation>
    </message>
</context>
<context>
    <name>TextFileIo</name>
    <message>
        <source>Saving data into %1</source>
        <translation>Enregistrement des données dans %1</translation>
    </message>
    <message>
        <source>Save Html File</source>
        <translation>Enregistrer le fichier HTML</translation>
    </message>
    <message>
        <source>The path is longer than %1 characters</source>
        <translation>Le chemin dépasse %1 caractères</translation>
    </message>
    <message>
        <source>Unable to save %1:
%2</source>
        <translation>Impossible d&apos;enregistrer %1 :
%2</translation>
    </message>
</context>
<context>
    <name>TextWindow</name>
    <message>
        <source>HTML Edit</source>
        <translation>Édition HTML</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>Check Page - %1</source>
        <translation>Vérifier la page - %1</translation>
    </message>
</context>
<context>
    <name>ViewReadout</name>
    <message>
        <source>%1 point</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
</context>
</TS>
