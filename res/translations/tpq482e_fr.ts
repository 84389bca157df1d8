<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>Command</name>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>COMUNICATION</source>
            <translation>COMMUNICATION</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Copy the selected channels to the clipboard and empty them</source>
            <translation>Copier les canaux sélectionnés dans le presse-papiers et les vider</translation>
        </message>
        <message>
            <source>Copy the selected channels to the clipboard as CSV</source>
            <translation>Copier les canaux sélectionnés dans le presse-papiers en CSV</translation>
        </message>
        <message>
            <source>Create a new document</source>
            <translation>Créer un nouveau document</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>Afficher les informations du programme, le numéro de version et le copyright</translation>
        </message>
        <message>
            <source>Empty the selected channels</source>
            <translation>Vider les canaux sélectionnés</translation>
        </message>
        <message>
            <source>Fill the channels from the current one with the clipboard's CSV rows</source>
            <translation>Remplir les canaux à partir du canal courant avec les lignes CSV du presse-papiers</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Insert an empty channel; the channels below move down</source>
            <translation>Insérer un canal vide ; les canaux suivants descendent d'un rang</translation>
        </message>
        <message>
            <source>List the differences between the document and a configuration file</source>
            <translation>Lister les différences entre le document et un fichier de configuration</translation>
        </message>
        <message>
            <source>Move the selected channels down one</source>
            <translation>Descendre les canaux sélectionnés d'un rang</translation>
        </message>
        <message>
            <source>Move the selected channels up one</source>
            <translation>Monter les canaux sélectionnés d'un rang</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Open an existing document</source>
            <translation>Ouvrir un document existant</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Print the active document</source>
            <translation>Imprimer le document actif</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save documents</source>
            <translation>Quitter l'application ; propose d'enregistrer les documents</translation>
        </message>
        <message>
            <source>Read a CSV channel list into the channels</source>
            <translation>Lire une liste de canaux CSV dans les canaux</translation>
        </message>
        <message>
            <source>Read the radio back after each write and compare</source>
            <translation>Relire la radio après chaque écriture et comparer</translation>
        </message>
        <message>
            <source>Read/Write</source>
            <translation>Lecture/Écriture</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>Rétablir la dernière modification annulée</translation>
        </message>
        <message>
            <source>Remove the channel; the channels below move up</source>
            <translation>Retirer le canal ; les canaux suivants remontent d'un rang</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Enregistrer sous</translation>
        </message>
        <message>
            <source>Save the active document</source>
            <translation>Enregistrer le document actif</translation>
        </message>
        <message>
            <source>Save the active document with a new name</source>
            <translation>Enregistrer le document actif sous un nouveau nom</translation>
        </message>
        <message>
            <source>Select Write / Read</source>
            <translation>Choisir Écriture / Lecture</translation>
        </message>
        <message>
            <source>Setting Squelch &amp; Calibration</source>
            <translation>Réglage du squelch &amp; étalonnage</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Afficher ou masquer la barre d'état</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>Afficher ou masquer la barre d'outils</translation>
        </message>
        <message>
            <source>Sort the channels by RX frequency, empty channels last</source>
            <translation>Trier les canaux par fréquence RX, les canaux vides à la fin</translation>
        </message>
        <message>
            <source>Squelch/Calibration</source>
            <translation>Squelch/Étalonnage</translation>
        </message>
        <message>
            <source>Toggle StatusBar</source>
            <translation>Barre d'état oui/non</translation>
        </message>
        <message>
            <source>Toggle ToolBar</source>
            <translation>Barre d'outils oui/non</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>Annuler la dernière modification</translation>
        </message>
        <message>
            <source>Write the channels as a CSV channel list</source>
            <translation>Écrire les canaux dans une liste de canaux CSV</translation>
        </message>
        <message>
            <source>Write the configuration into several radios at once</source>
            <translation>Écrire la configuration dans plusieurs radios à la fois</translation>
        </message>
    </context>
    <context>
        <name>Compare</name>
        <message>
            <source>%1 bytes differ</source>
            <translation>%1 octets diffèrent</translation>
        </message>
        <message>
            <source>1 byte differs</source>
            <translation>1 octet diffère</translation>
        </message>
        <message>
            <source>Compare With %1</source>
            <translation>Comparer avec %1</translation>
        </message>
        <message>
            <source>The document against %1</source>
            <translation>Le document comparé à %1</translation>
        </message>
        <message>
            <source>The document against the image read from the radio</source>
            <translation>Le document comparé à l'image lue dans la radio</translation>
        </message>
        <message>
            <source>the images are the same</source>
            <translation>les images sont identiques</translation>
        </message>
    </context>
    <context>
        <name>CsvRowsDialog</name>
        <message>
            <source>%1 channel will be filled.</source>
            <translation>%1 canal sera rempli.</translation>
        </message>
        <message>
            <source>%1 channels will be filled.</source>
            <translation>%1 canaux seront remplis.</translation>
        </message>
        <message>
            <source>%1 of the ticked rows cannot be imported with the others: untick it.</source>
            <translation>%1 des lignes cochées ne peut pas être importée avec les autres : décochez-la.</translation>
        </message>
        <message>
            <source>%1 of the ticked rows cannot be imported with the others: untick them.</source>
            <translation>%1 des lignes cochées ne peuvent pas être importées avec les autres : décochez-les.</translation>
        </message>
        <message>
            <source>Each ticked row sets the channel of its Location.</source>
            <translation>Chaque ligne cochée règle le canal de sa Location.</translation>
        </message>
        <message>
            <source>Import Channel List</source>
            <translation>Importer une liste de canaux</translation>
        </message>
        <message>
            <source>The ticked rows fill channels 1, 2, 3 ... in the order of their Locations.</source>
            <translation>Les lignes cochées remplissent les canaux 1, 2, 3 ... dans l'ordre de leurs Locations.</translation>
        </message>
        <message>
            <source>Tick the rows to import.</source>
            <translation>Cochez les lignes à importer.</translation>
        </message>
    </context>
    <context>
        <name>FleetDialog</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>Verify after write</source>
            <translation>Vérifier après l'écriture</translation>
        </message>
        <message>
            <source>Write to Several Radios</source>
            <translation>Écrire dans plusieurs radios</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
    </context>
    <context>
        <name>HelpWindow</name>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Reculer</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Sommaire</translation>
        </message>
        <message>
            <source>F&amp;orward</source>
            <translation>A&amp;vancer</translation>
        </message>
        <message>
            <source>Find &amp;Next</source>
            <translation>&amp;Suivant</translation>
        </message>
        <message>
            <source>Find in the guide</source>
            <translation>Rechercher dans le guide</translation>
        </message>
        <message>
            <source>Guide</source>
            <translation>Guide</translation>
        </message>
        <message>
            <source>Not found</source>
            <translation>Introuvable</translation>
        </message>
        <message>
            <source>TPQ-482E Help</source>
            <translation>Aide TPQ-482E</translation>
        </message>
    </context>
    <context>
        <name>MainFrame</name>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Barre d'outils</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;About TPQ-482E...</source>
            <translation>À &amp;propos de TPQ-482E...</translation>
        </message>
        <message>
            <source>&amp;Compare With…</source>
            <translation>&amp;Comparer avec…</translation>
        </message>
        <message>
            <source>&amp;Copy	Ctrl+C</source>
            <translation>&amp;Copier	Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Delete	Del</source>
            <translation>&amp;Supprimer	Del</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Édition</translation>
        </message>
        <message>
            <source>&amp;Export Channel List…</source>
            <translation>E&amp;xporter la liste de canaux…</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>&amp;Help For TPQ-482E</source>
            <translation>&amp;Aide de TPQ-482E</translation>
        </message>
        <message>
            <source>&amp;Import Channel List...</source>
            <translation>&amp;Importer une liste de canaux...</translation>
        </message>
        <message>
            <source>&amp;Insert Empty Channel</source>
            <translation>&amp;Insérer un canal vide</translation>
        </message>
        <message>
            <source>&amp;Modem Select	Ctrl + M</source>
            <translation>Choix du &amp;modem	Ctrl + M</translation>
        </message>
        <message>
            <source>&amp;New	Ctrl+N</source>
            <translation>&amp;Nouveau	Ctrl+N</translation>
        </message>
        <message>
            <source>&amp;Open...	Ctrl+O</source>
            <translation>&amp;Ouvrir...	Ctrl+O</translation>
        </message>
        <message>
            <source>&amp;Paste	Ctrl+V</source>
            <translation>C&amp;oller	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Port</source>
            <translation>&amp;Port</translation>
        </message>
        <message>
            <source>&amp;Print...	Ctrl+P</source>
            <translation>&amp;Imprimer...	Ctrl+P</translation>
        </message>
        <message>
            <source>&amp;Program</source>
            <translation>&amp;Programmer</translation>
        </message>
        <message>
            <source>&amp;Redo	Ctrl+Y</source>
            <translation>&amp;Rétablir	Ctrl+Y</translation>
        </message>
        <message>
            <source>&amp;Save	Ctrl+S</source>
            <translation>&amp;Enregistrer	Ctrl+S</translation>
        </message>
        <message>
            <source>&amp;Sort by RX Frequency</source>
            <translation>Trier par &amp;fréquence RX</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Barre d'é&amp;tat</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>Barre d'&amp;outils</translation>
        </message>
        <message>
            <source>&amp;Undo	Ctrl+Z</source>
            <translation>&amp;Annuler	Ctrl+Z</translation>
        </message>
        <message>
            <source>&amp;Verify After Write</source>
            <translation>&amp;Vérifier après l'écriture</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>&amp;W/R	Ctrl + W</source>
            <translation>&amp;É/L	Ctrl + W</translation>
        </message>
        <message>
            <source>Cu&amp;t	Ctrl+X</source>
            <translation>Co&amp;uper	Ctrl+X</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Move &amp;Up	Ctrl+Up</source>
            <translation>&amp;Monter	Ctrl+Up</translation>
        </message>
        <message>
            <source>Move Do&amp;wn	Ctrl+Down</source>
            <translation>&amp;Descendre	Ctrl+Down</translation>
        </message>
        <message>
            <source>Re&amp;move Channel</source>
            <translation>Re&amp;tirer le canal</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Enregistrer &amp;sous...</translation>
        </message>
        <message>
            <source>Squelch &amp;&amp; &amp;Calibration...</source>
            <translation>Squelch &amp;&amp; éta&amp;lonnage...</translation>
        </message>
        <message>
            <source>Write to &amp;Several Radios…</source>
            <translation>Écrire dans &amp;plusieurs radios…</translation>
        </message>
    </context>
    <context>
        <name>Message</name>
        <message>
            <source>  Check your radio power ON or OFF !

 Or check your radio connectted to PC !</source>
            <translation>  Vérifiez que la radio est allumée !

 Ou vérifiez que la radio est reliée au PC !</translation>
        </message>
        <message>
            <source>%1 channels filled</source>
            <translation>%1 canaux remplis</translation>
        </message>
        <message>
            <source>%1 dosen't have under 400 value</source>
            <translation>%1 n'a pas de valeur en dessous de 400</translation>
        </message>
        <message>
            <source>%1 is %2 bytes; a configuration file is %3 bytes</source>
            <translation>%1 fait %2 octets ; un fichier de configuration fait %3 octets</translation>
        </message>
        <message>
            <source>%1 is in use by PID %d (%2)</source>
            <translation>%1 est occupé par le PID %d (%2)</translation>
        </message>
        <message>
            <source>%1 is in use by another program</source>
            <translation>%1 est occupé par un autre programme</translation>
        </message>
        <message>
            <source>%1 is not a setting of the radio</source>
            <translation>%1 n'est pas un réglage de la radio</translation>
        </message>
        <message>
            <source>%1; brltty, the braille display service, takes CH340 adapters for itself: see &quot;The programming cable&quot; in the user guide</source>
            <translation>%1 ; brltty, le service des afficheurs braille, s'approprie les adaptateurs CH340 : voir « The programming cable » dans le guide</translation>
        </message>
        <message>
            <source>1 channel filled</source>
            <translation>1 canal rempli</translation>
        </message>
        <message>
            <source>Cannot Open File!</source>
            <translation>Impossible d'ouvrir le fichier !</translation>
        </message>
        <message>
            <source>Cannot Print!</source>
            <translation>Impossible d'imprimer !</translation>
        </message>
        <message>
            <source>Cannot Save File!</source>
            <translation>Impossible d'enregistrer le fichier !</translation>
        </message>
        <message>
            <source>Cannot import %1</source>
            <translation>Impossible d'importer %1</translation>
        </message>
        <message>
            <source>Cannot paste</source>
            <translation>Impossible de coller</translation>
        </message>
        <message>
            <source>Cannot save the backup of the radio's image!</source>
            <translation>Impossible d'enregistrer la sauvegarde de l'image de la radio !</translation>
        </message>
        <message>
            <source>Cannot save the trace file!</source>
            <translation>Impossible d'enregistrer le fichier de trace !</translation>
        </message>
        <message>
            <source>Cannot write the service log!</source>
            <translation>Impossible d'écrire le journal de service !</translation>
        </message>
        <message>
            <source>Channel %d: %1 is below what the radio can hold</source>
            <translation>Canal %d : %1 est en dessous de ce que la radio peut enregistrer</translation>
        </message>
        <message>
            <source>Channel %d: %1 is beyond what the radio can hold</source>
            <translation>Canal %d : %1 dépasse ce que la radio peut enregistrer</translation>
        </message>
        <message>
            <source>Channel %d: %1 is negative</source>
            <translation>Canal %d : %1 est négatif</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not None, CTCSS or DCS</source>
            <translation>Canal %d : %1 n'est ni None, ni CTCSS, ni DCS</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not None, CTCSS, DCS or Two tone</source>
            <translation>Canal %d : %1 n'est ni None, ni CTCSS, ni DCS, ni Two tone</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not Tone A, Tone B or Both</source>
            <translation>Canal %d : %1 n'est ni Tone A, ni Tone B, ni Both</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not a code of the DCS table</source>
            <translation>Canal %d : %1 n'est pas un code de la table DCS</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not a number</source>
            <translation>Canal %d : %1 n'est pas un nombre</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not a step of the radio</source>
            <translation>Canal %d : %1 n'est pas un pas de la radio</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not a tone of the CTCSS table</source>
            <translation>Canal %d : %1 n'est pas une tonalité de la table CTCSS</translation>
        </message>
        <message>
            <source>Channel %d: %1 is not a two-tone setting</source>
            <translation>Canal %d : %1 n'est pas un réglage Two Tone</translation>
        </message>
        <message>
            <source>Channel %d: RX %1 MHz is outside the %2's %3 MHz</source>
            <translation>Canal %d : RX %1 MHz est hors de la bande %3 MHz du %2</translation>
        </message>
        <message>
            <source>Channel 1 is the first channel: it cannot move up.</source>
            <translation>Le canal 1 est le premier canal : il ne peut pas monter.</translation>
        </message>
        <message>
            <source>Channel 16 is not empty: the radio has 16 channels, so no channel can move down to make room. Delete or remove a channel first.</source>
            <translation>Le canal 16 n'est pas vide : la radio a 16 canaux, aucun canal ne peut donc descendre pour faire de la place. Supprimez ou retirez d'abord un canal.</translation>
        </message>
        <message>
            <source>Channel 16 is the last channel: it cannot move down.</source>
            <translation>Le canal 16 est le dernier canal : il ne peut pas descendre.</translation>
        </message>
        <message>
            <source>Error while Creating ThreadWatchComm,%1</source>
            <translation>Erreur à la création de ThreadWatchComm,%1</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Erreur !</translation>
        </message>
        <message>
            <source>Fail to open %1</source>
            <translation>Impossible d'ouvrir %1</translation>
        </message>
        <message>
            <source>Fail to open PORT%1</source>
            <translation>Impossible d'ouvrir PORT%1</translation>
        </message>
        <message>
            <source>Input Hexa code!</source>
            <translation>Saisissez un code hexa !</translation>
        </message>
        <message>
            <source>Input Rx Frequency first!</source>
            <translation>Saisissez d'abord la fréquence Rx !</translation>
        </message>
        <message>
            <source>Invalid serial command transfer!</source>
            <translation>Transfert de commande série invalide !</translation>
        </message>
        <message>
            <source>It is not used in Dumb Mode!</source>
            <translation>Non utilisé en Dumb Mode !</translation>
        </message>
        <message>
            <source>Model %d is not one of WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E</source>
            <translation>Le modèle %d n'est pas l'un des WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E</translation>
        </message>
        <message>
            <source>Modem baud rate %1/%2 is not one of the modem type's rates</source>
            <translation>Le débit modem %1/%2 n'est pas un débit du type de modem</translation>
        </message>
        <message>
            <source>More than one modem type is chosen (GMSK, FFSK, AFSK)</source>
            <translation>Plus d'un type de modem est choisi (GMSK, FFSK, AFSK)</translation>
        </message>
        <message>
            <source>No channel is selected.</source>
            <translation>Aucun canal n'est sélectionné.</translation>
        </message>
        <message>
            <source>Not a complete configuration:</source>
            <translation>Configuration incomplète :</translation>
        </message>
        <message>
            <source>Out of range channel</source>
            <translation>Canal hors plage</translation>
        </message>
        <message>
            <source>PLL IC %d is not MB15A02SL or MB15E03SL</source>
            <translation>Le PLL IC %d n'est ni MB15A02SL ni MB15E03SL</translation>
        </message>
        <message>
            <source>Port Error!</source>
            <translation>Erreur de port !</translation>
        </message>
        <message>
            <source>Read 1 Fail!</source>
            <translation>Échec de la lecture 1 !</translation>
        </message>
        <message>
            <source>Read Complete!</source>
            <translation>Lecture terminée !</translation>
        </message>
        <message>
            <source>Read Fail</source>
            <translation>Échec de la lecture</translation>
        </message>
        <message>
            <source>Read Fail!</source>
            <translation>Échec de la lecture !</translation>
        </message>
        <message>
            <source>Recover the unsaved changes of %1 from %2, written on %3 (its window may still be open)?</source>
            <translation>Récupérer les modifications non enregistrées de %1 du %2, écrites sur %3 (sa fenêtre est peut-être encore ouverte) ?</translation>
        </message>
        <message>
            <source>Recover the unsaved changes of %1 from %2?</source>
            <translation>Récupérer les modifications non enregistrées de %1 du %2 ?</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Enregistrer les modifications de %1 ?</translation>
        </message>
        <message>
            <source>Select Modem condition!</source>
            <translation>Choisissez l'état du modem !</translation>
        </message>
        <message>
            <source>Select the radios' ports first</source>
            <translation>Choisissez d'abord les ports des radios</translation>
        </message>
        <message>
            <source>The channels are already in order of their RX frequency.</source>
            <translation>Les canaux sont déjà dans l'ordre de leur fréquence RX.</translation>
        </message>
        <message>
            <source>The configuration cannot be written to a radio:</source>
            <translation>La configuration ne peut pas être écrite dans une radio :</translation>
        </message>
        <message>
            <source>This command is not allowed!</source>
            <translation>Cette commande n'est pas autorisée !</translation>
        </message>
        <message>
            <source>This is FFSK Modem!</source>
            <translation>Ceci est un modem FFSK !</translation>
        </message>
        <message>
            <source>This is GMSK Modem!</source>
            <translation>Ceci est un modem GMSK !</translation>
        </message>
        <message>
            <source>This is Tx Mode</source>
            <translation>Ceci est le mode Tx</translation>
        </message>
        <message>
            <source>Tone isn't used in GMSK modem</source>
            <translation>Tone n'est pas utilisé avec le modem GMSK</translation>
        </message>
        <message>
            <source>Two Tone isn't used in FFSK modem</source>
            <translation>Two Tone n'est pas utilisé avec le modem FFSK</translation>
        </message>
        <message>
            <source>Valid Settings</source>
            <translation>Valeurs valides</translation>
        </message>
        <message>
            <source>Valid Settings %1</source>
            <translation>Valeurs valides %1</translation>
        </message>
        <message>
            <source>Verify Fail! %d bytes differ</source>
            <translation>Échec de la vérification ! %d octets diffèrent</translation>
        </message>
        <message>
            <source>Verify Fail! %d bytes differ: %1</source>
            <translation>Échec de la vérification ! %d octets diffèrent : %1</translation>
        </message>
        <message>
            <source>Write Complete!</source>
            <translation>Écriture terminée !</translation>
        </message>
        <message>
            <source>Write Fail!</source>
            <translation>Échec de l'écriture !</translation>
        </message>
        <message>
            <source>Wrong Hexa data input</source>
            <translation>Données hexa saisies incorrectes</translation>
        </message>
        <message>
            <source>Wrong data transfer!</source>
            <translation>Transfert de données erroné !</translation>
        </message>
        <message>
            <source>Wrong password!</source>
            <translation>Mot de passe erroné !</translation>
        </message>
        <message>
            <source>You should select GMSK, FFSK or AFSK!</source>
            <translation>Choisissez GMSK, FFSK ou AFSK !</translation>
        </message>
        <message>
            <source>You should turn off the radio, 
 and then turn on the radio again</source>
            <translation>Éteignez la radio, 
 puis rallumez-la</translation>
        </message>
        <message>
            <source>and %d more</source>
            <translation>et %d de plus</translation>
        </message>
        <message>
            <source>brltty, the braille display service, takes CH340 adapters for itself: see &quot;The programming cable&quot; in the user guide</source>
            <translation>brltty, le service des afficheurs braille, s'approprie les adaptateurs CH340 : voir « The programming cable » dans le guide</translation>
        </message>
        <message>
            <source>larger than a channel list (at most %d bytes)</source>
            <translation>plus grand qu'une liste de canaux (au plus %d octets)</translation>
        </message>
        <message>
            <source>m_QueueRead FULL!</source>
            <translation>m_QueueRead PLEINE !</translation>
        </message>
        <message>
            <source>no such COM port</source>
            <translation>ce port COM n'existe pas</translation>
        </message>
        <message>
            <source>the clipboard holds more than a channel list (at most %d bytes)</source>
            <translation>le presse-papiers contient plus qu'une liste de canaux (au plus %d octets)</translation>
        </message>
        <message>
            <source>the list has no channel rows, only its header</source>
            <translation>la liste n'a aucune ligne de canal, seulement son en-tête</translation>
        </message>
    </context>
    <context>
        <name>Status</name>
        <message>
            <source>Read Data</source>
            <translation>Lecture des données</translation>
        </message>
        <message>
            <source>Select Write / Read button</source>
            <translation>Choisissez Écriture / Lecture</translation>
        </message>
        <message>
            <source>Write Data!</source>
            <translation>Écriture des données !</translation>
        </message>
        <message>
            <source>failed</source>
            <translation>échec</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
    </context>
    <context>
        <name>Template100</name>
        <message>
            <source>About TPQ-482E</source>
            <translation>À propos de TPQ-482E</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>TPQ-482E Ver 2.5</source>
            <translation>TPQ-482E Ver 2.5</translation>
        </message>
    </context>
    <context>
        <name>Template101</name>
        <message>
            <source># BAND :</source>
            <translation># BAND :</translation>
        </message>
        <message>
            <source># PLL IC :</source>
            <translation># PLL IC :</translation>
        </message>
        <message>
            <source># Select Model :</source>
            <translation># Modèle :</translation>
        </message>
        <message>
            <source># VERSION :</source>
            <translation># VERSION :</translation>
        </message>
    </context>
    <context>
        <name>Template102</name>
        <message>
            <source>Property Sheet</source>
            <translation>Réglages</translation>
        </message>
    </context>
    <context>
        <name>Template103</name>
        <message>
            <source>                 CHANNEL DATA                </source>
            <translation>                 CANAUX                </translation>
        </message>
        <message>
            <source> INPUT CHANNEL DATA </source>
            <translation> SAISIE DES CANAUX </translation>
        </message>
        <message>
            <source>CH</source>
            <translation>CH</translation>
        </message>
        <message>
            <source>INPUT CHANNEL DATA</source>
            <translation>SAISIE DES CANAUX</translation>
        </message>
        <message>
            <source>Power</source>
            <translation>Puiss.</translation>
        </message>
        <message>
            <source>RX FREQ</source>
            <translation>FRÉQ RX</translation>
        </message>
        <message>
            <source>RX OPT</source>
            <translation>OPT RX</translation>
        </message>
        <message>
            <source>SCAN</source>
            <translation>SCAN</translation>
        </message>
        <message>
            <source>TX FREQ</source>
            <translation>FRÉQ TX</translation>
        </message>
        <message>
            <source>TX OPT</source>
            <translation>OPT TX</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largeur</translation>
        </message>
    </context>
    <context>
        <name>Template104</name>
        <message>
            <source>            SYSTEM OPTION      /     GPS            </source>
            <translation>            OPTIONS SYSTÈME      /     GPS            </translation>
        </message>
        <message>
            <source>  GPS Disable</source>
            <translation>  GPS inactif</translation>
        </message>
        <message>
            <source>  GPS Enable</source>
            <translation>  GPS actif</translation>
        </message>
        <message>
            <source> # Delay Time ( 1 - 5 Sec, 1sec step )</source>
            <translation> # Délai ( 1 - 5 s, pas 1 s )</translation>
        </message>
        <message>
            <source> # Power Save OFF Time</source>
            <translation> # Power Save OFF</translation>
        </message>
        <message>
            <source> # Power Save ON Time</source>
            <translation> # Power Save ON</translation>
        </message>
        <message>
            <source> Busy Port Check</source>
            <translation> Test Busy Port</translation>
        </message>
        <message>
            <source> GPS OPTION </source>
            <translation> OPTION GPS </translation>
        </message>
        <message>
            <source> Power Save Mode</source>
            <translation> Mode Power Save</translation>
        </message>
        <message>
            <source> RX OPTION </source>
            <translation> OPTION RX </translation>
        </message>
        <message>
            <source> Rssi Level Check</source>
            <translation> Test RSSI</translation>
        </message>
        <message>
            <source> SCAN OPTION </source>
            <translation> OPTION SCAN </translation>
        </message>
        <message>
            <source> SYSTEM OPTION  /  GPS OPTION </source>
            <translation> OPTION SYSTÈME  /  OPTION GPS </translation>
        </message>
        <message>
            <source> Squelch Disable</source>
            <translation> Squelch inactif</translation>
        </message>
        <message>
            <source> Squelch Enable</source>
            <translation> Squelch actif</translation>
        </message>
        <message>
            <source> TX OPTION </source>
            <translation> OPTION TX </translation>
        </message>
        <message>
            <source># Data Delay Time</source>
            <translation># Délai données</translation>
        </message>
        <message>
            <source># Data Transmission Time</source>
            <translation># Durée d'émission</translation>
        </message>
        <message>
            <source># Scan Delay Time</source>
            <translation># Délai de scan</translation>
        </message>
        <message>
            <source># Scan Speed Time</source>
            <translation># Vitesse de scan</translation>
        </message>
        <message>
            <source># Transmission Cycle</source>
            <translation># Cycle d'émission</translation>
        </message>
        <message>
            <source># Tx Time Out Time</source>
            <translation># Time-out Tx</translation>
        </message>
        <message>
            <source>( 1 - 10 second, 1 second step )</source>
            <translation>( 1 - 10 s, pas 1 s )</translation>
        </message>
        <message>
            <source>( 1 - 15 sec, 1 sec step )</source>
            <translation>( 1 - 15 s, pas 1 s )</translation>
        </message>
        <message>
            <source>( 1 - 24 Hour , 1 Hour step )</source>
            <translation>( 1 - 24 h , pas 1 h )</translation>
        </message>
        <message>
            <source>( 10 - 990 sec , 10 sec step )</source>
            <translation>( 10 - 990 s , pas 10 s )</translation>
        </message>
        <message>
            <source>( 180 - 2000ms, 10 ms step )</source>
            <translation>( 180 - 2000ms, pas 10 ms )</translation>
        </message>
        <message>
            <source>( 20 - 400 ms, 10 ms step )</source>
            <translation>( 20 - 400 ms, pas 10 ms )</translation>
        </message>
        <message>
            <source>( 30 - 270 ms, 20 ms step )</source>
            <translation>( 30 - 270 ms, pas 20 ms )</translation>
        </message>
        <message>
            <source>( 50 - 2000ms, 10ms step )</source>
            <translation>( 50 - 2000ms, pas 10ms )</translation>
        </message>
        <message>
            <source>( 50 - 300 second, 10 second step )</source>
            <translation>( 50 - 300 s, pas 10 s )</translation>
        </message>
        <message>
            <source>Beep OFF When Hang ON Time</source>
            <translation>Bip OFF pendant Hang ON</translation>
        </message>
        <message>
            <source>Beep ON When Hang ON Time</source>
            <translation>Bip ON pendant Hang ON</translation>
        </message>
        <message>
            <source>Busy Channel Lockout OFF</source>
            <translation>Busy Channel Lockout OFF</translation>
        </message>
        <message>
            <source>Busy Channel Lockout ON</source>
            <translation>Busy Channel Lockout ON</translation>
        </message>
        <message>
            <source>Hang ON Time</source>
            <translation>Durée Hang ON</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>h</translation>
        </message>
        <message>
            <source>Marked Idle OFF</source>
            <translation>Marked Idle OFF</translation>
        </message>
        <message>
            <source>Marked Idle ON</source>
            <translation>Marked Idle ON</translation>
        </message>
        <message>
            <source>Sec</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Tx Delay OFF</source>
            <translation>Délai Tx OFF</translation>
        </message>
        <message>
            <source>Tx Delay OFF </source>
            <translation>Délai Tx OFF </translation>
        </message>
        <message>
            <source>Tx Delay ON</source>
            <translation>Délai Tx ON</translation>
        </message>
        <message>
            <source>Tx Tone Generation For Data Input</source>
            <translation>Ton Tx pour entrée données</translation>
        </message>
        <message>
            <source>Tx delay OFF</source>
            <translation>Délai Tx OFF</translation>
        </message>
        <message>
            <source>Tx delay ON</source>
            <translation>Délai Tx ON</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
    </context>
    <context>
        <name>Template105</name>
        <message>
            <source>                MODEM OPTION                </source>
            <translation>                OPTIONS MODEM                </translation>
        </message>
        <message>
            <source> AFSK</source>
            <translation> AFSK</translation>
        </message>
        <message>
            <source> FFSK</source>
            <translation> FFSK</translation>
        </message>
        <message>
            <source> GMSK</source>
            <translation> GMSK</translation>
        </message>
        <message>
            <source> MODEM </source>
            <translation> MODEM </translation>
        </message>
        <message>
            <source> MODEM SELECT </source>
            <translation> CHOIX DU MODEM </translation>
        </message>
        <message>
            <source> Modem Disable</source>
            <translation> Modem inactif</translation>
        </message>
        <message>
            <source> SYSTEM OPTION 1 </source>
            <translation> OPTION SYSTÈME 1 </translation>
        </message>
        <message>
            <source> SYSTEM OPTION 2 </source>
            <translation> OPTION SYSTÈME 2 </translation>
        </message>
        <message>
            <source> SYSTEM OPTION 3 </source>
            <translation> OPTION SYSTÈME 3 </translation>
        </message>
        <message>
            <source># MODEM BAUD RATE</source>
            <translation># DÉBIT DU MODEM</translation>
        </message>
        <message>
            <source>1. Base Block Size  1 ( byte )</source>
            <translation>1. Taille bloc  1 ( octet )</translation>
        </message>
        <message>
            <source>1. Tx OFF Delay  ( 0 - 16ms, step 2ms )</source>
            <translation>1. Délai Tx OFF  ( 0 - 16ms, pas 2ms )</translation>
        </message>
        <message>
            <source>2. Preamble Data Size ( bit )</source>
            <translation>2. Taille du préambule ( bit )</translation>
        </message>
        <message>
            <source>2. Tx On Delay  ( 0 - 254ms, step 2ms )</source>
            <translation>2. Délai Tx ON  ( 0 - 254ms, pas 2ms )</translation>
        </message>
        <message>
            <source>3. Rx On Delay  ( 0 - 126ms, step 2ms )</source>
            <translation>3. Délai Rx ON  ( 0 - 126ms, pas 2ms )</translation>
        </message>
        <message>
            <source>3. Wait For Busy Time ( ms )</source>
            <translation>3. Attente si Busy ( ms )</translation>
        </message>
        <message>
            <source>4. Flow Control</source>
            <translation>4. Handshake</translation>
        </message>
        <message>
            <source>5. Tx Delay Time 1 ( ms )</source>
            <translation>5. Délai Tx 1 ( ms )</translation>
        </message>
        <message>
            <source>6. Tx Delay Time 2 ( ms, Tone Only )</source>
            <translation>6. Délai Tx 2 ( ms, ton seul )</translation>
        </message>
        <message>
            <source>7. Number of Allowable Errors for Start Bit</source>
            <translation>7. Erreurs admises pour le bit de start</translation>
        </message>
        <message>
            <source>Auto Mode</source>
            <translation>Auto Mode</translation>
        </message>
        <message>
            <source>BELL 202</source>
            <translation>BELL 202</translation>
        </message>
        <message>
            <source>D
E
F
A
U
L
T</source>
            <translation>D
É
F
A
U
T</translation>
        </message>
        <message>
            <source>Disable Initializing Data For HT</source>
            <translation>Données d'init. pour HT inactives</translation>
        </message>
        <message>
            <source>Disable Tx Forcing Mode</source>
            <translation>Tx Forcing Mode inactif</translation>
        </message>
        <message>
            <source>Dumb Mode</source>
            <translation>Dumb Mode</translation>
        </message>
        <message>
            <source>Enable Initializing Data For HT</source>
            <translation>Données d'init. pour HT actives</translation>
        </message>
        <message>
            <source>Enable Tx Forcing Mode</source>
            <translation>Tx Forcing Mode actif</translation>
        </message>
        <message>
            <source>Modem Disable</source>
            <translation>Modem inactif</translation>
        </message>
        <message>
            <source>Modem Enable</source>
            <translation>Modem actif</translation>
        </message>
        <message>
            <source>N - BAND</source>
            <translation>N - BAND</translation>
        </message>
        <message>
            <source>S - BAND</source>
            <translation>S - BAND</translation>
        </message>
        <message>
            <source>V23</source>
            <translation>V23</translation>
        </message>
        <message>
            <source>bps</source>
            <translation>bps</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
    </context>
    <context>
        <name>Template132</name>
        <message>
            <source> CHANNEL </source>
            <translation> CANAL </translation>
        </message>
        <message>
            <source> INPUT CHANNEL DATA </source>
            <translation> SAISIE DES CANAUX </translation>
        </message>
        <message>
            <source> Option </source>
            <translation> Option </translation>
        </message>
        <message>
            <source> RX OPTION </source>
            <translation> OPTION RX </translation>
        </message>
        <message>
            <source> TX OPTION </source>
            <translation> OPTION TX </translation>
        </message>
        <message>
            <source>Button1</source>
            <translation>Button1</translation>
        </message>
        <message>
            <source>Button2</source>
            <translation>Button2</translation>
        </message>
        <message>
            <source>Button4</source>
            <translation>Button4</translation>
        </message>
        <message>
            <source>Button5</source>
            <translation>Button5</translation>
        </message>
        <message>
            <source>CH</source>
            <translation>CH</translation>
        </message>
        <message>
            <source>CHANNEL</source>
            <translation>CANAL</translation>
        </message>
        <message>
            <source>CHANNEL DATA</source>
            <translation>CANAUX</translation>
        </message>
        <message>
            <source>CTCSS</source>
            <translation>CTCSS</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>DCS</source>
            <translation>DCS</translation>
        </message>
        <message>
            <source>MHz</source>
            <translation>MHz</translation>
        </message>
        <message>
            <source>No Option</source>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Power High</source>
            <translation>Puiss. max</translation>
        </message>
        <message>
            <source>Power Low</source>
            <translation>Puiss. min</translation>
        </message>
        <message>
            <source>RX FREQ.</source>
            <translation>FRÉQ. RX</translation>
        </message>
        <message>
            <source>Scan CH OFF</source>
            <translation>Scan OFF</translation>
        </message>
        <message>
            <source>Scan CH ON</source>
            <translation>Scan ON</translation>
        </message>
        <message>
            <source>TX FREQ.</source>
            <translation>FRÉQ. TX</translation>
        </message>
        <message>
            <source>Tone A</source>
            <translation>Tone A</translation>
        </message>
        <message>
            <source>Two Tone</source>
            <translation>Two Tone</translation>
        </message>
        <message>
            <source>Width 'N'</source>
            <translation>Larg. 'N'</translation>
        </message>
        <message>
            <source>Width 'S'</source>
            <translation>Larg. 'S'</translation>
        </message>
    </context>
    <context>
        <name>Template134</name>
        <message>
            <source> WARNING</source>
            <translation> AVERTISSEMENT</translation>
        </message>
        <message>
            <source>Do you want to change this state ?</source>
            <translation>Voulez-vous changer cet état ?</translation>
        </message>
        <message>
            <source>If click on YES button, </source>
            <translation>Si vous cliquez sur OUI, </translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NON</translation>
        </message>
        <message>
            <source>The state of this program is currently</source>
            <translation>L'état du programme est actuellement</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>OUI</translation>
        </message>
    </context>
    <context>
        <name>Template136</name>
        <message>
            <source> # FREQUENCY RANGE : </source>
            <translation> # PLAGE DE FRÉQ. : </translation>
        </message>
        <message>
            <source> * WQ510, WQ610 : 148 - 174 Mhz</source>
            <translation> * WQ510, WQ610 : 148 - 174 Mhz</translation>
        </message>
        <message>
            <source> * WQ540, WQ640  : 450 - 490 Mhz</source>
            <translation> * WQ540, WQ640  : 450 - 490 Mhz</translation>
        </message>
        <message>
            <source> * WQ610 E : 146 - 174 Mhz</source>
            <translation> * WQ610 E : 146 - 174 Mhz</translation>
        </message>
        <message>
            <source> * WQ640 E : 450 - 490 Mhz</source>
            <translation> * WQ640 E : 450 - 490 Mhz</translation>
        </message>
        <message>
            <source> Do you want input this frequency ?</source>
            <translation> Voulez-vous saisir cette fréquence ?</translation>
        </message>
        <message>
            <source> NOTICE</source>
            <translation> AVIS</translation>
        </message>
        <message>
            <source> This frequency is out of band,  </source>
            <translation> Cette fréquence est hors bande,  </translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NON</translation>
        </message>
        <message>
            <source>NOTICE</source>
            <translation>AVIS</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>OUI</translation>
        </message>
    </context>
    <context>
        <name>Template137</name>
        <message>
            <source> DCS</source>
            <translation> DCS</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>Template138</name>
        <message>
            <source> GROUP TONE </source>
            <translation> TON DE GROUPE </translation>
        </message>
        <message>
            <source> TONE A </source>
            <translation> TON A </translation>
        </message>
        <message>
            <source> TONE B </source>
            <translation> TON B </translation>
        </message>
        <message>
            <source> TWO TONE DATA</source>
            <translation> DONNÉES TWO TONE</translation>
        </message>
        <message>
            <source>BOTH </source>
            <translation>A+B </translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>DURATION ( 100 - 10000 ms, 10ms step ) </source>
            <translation>DURÉE ( 100 - 10000 ms, pas 10ms ) </translation>
        </message>
        <message>
            <source>FREQUENCY ( 300 - 3000 Hz, 10 step )</source>
            <translation>FRÉQUENCE ( 300 - 3000 Hz, pas 10 )</translation>
        </message>
        <message>
            <source>FREQUENCY ( 300 - 3000 Hz, 10step )</source>
            <translation>FRÉQUENCE ( 300 - 3000 Hz, pas 10 )</translation>
        </message>
        <message>
            <source>Hz</source>
            <translation>Hz</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>TONE  A</source>
            <translation>TON  A</translation>
        </message>
        <message>
            <source>TONE  B</source>
            <translation>TON  B</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
    </context>
    <context>
        <name>Template139</name>
        <message>
            <source> CTCSS</source>
            <translation> CTCSS</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>Template145</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>TPQ-482E</source>
            <translation>TPQ-482E</translation>
        </message>
        <message>
            <source>You should turn off the radio,</source>
            <translation>Éteignez la radio,</translation>
        </message>
        <message>
            <source>and then turn on the radio again.</source>
            <translation>puis rallumez-la.</translation>
        </message>
    </context>
    <context>
        <name>Template146</name>
        <message>
            <source> CALIBRATION </source>
            <translation> ÉTALONNAGE </translation>
        </message>
        <message>
            <source> Custom Define ? </source>
            <translation> Personnaliser ? </translation>
        </message>
        <message>
            <source> Disable</source>
            <translation> Inactif</translation>
        </message>
        <message>
            <source> Enable</source>
            <translation> Actif</translation>
        </message>
        <message>
            <source> External Output Disable</source>
            <translation> Sortie externe inactive</translation>
        </message>
        <message>
            <source> External Output Enable</source>
            <translation> Sortie externe active</translation>
        </message>
        <message>
            <source> FFSK</source>
            <translation> FFSK</translation>
        </message>
        <message>
            <source> RF Transmission Disable</source>
            <translation> Émission RF inactive</translation>
        </message>
        <message>
            <source> RF Transmission Enable</source>
            <translation> Émission RF active</translation>
        </message>
        <message>
            <source> SQUELCH </source>
            <translation> SQUELCH </translation>
        </message>
        <message>
            <source> SQUELCH &amp; CALIBRATION</source>
            <translation> SQUELCH &amp; ÉTALONNAGE</translation>
        </message>
        <message>
            <source> Tx Disable</source>
            <translation> Tx inactif</translation>
        </message>
        <message>
            <source> Use Preset </source>
            <translation> Préréglage </translation>
        </message>
        <message>
            <source>1. Change Channel </source>
            <translation>1. Changer de canal </translation>
        </message>
        <message>
            <source>1. Set RF signal level for opening the squelch,</source>
            <translation>1. Régler le niveau RF d'ouverture du squelch,</translation>
        </message>
        <message>
            <source>2. RTX_Mode</source>
            <translation>2. RTX_Mode</translation>
        </message>
        <message>
            <source>2. Set RF signal level for closing the squelch,</source>
            <translation>2. Régler le niveau RF de fermeture du squelch,</translation>
        </message>
        <message>
            <source>3. Scan_Mode</source>
            <translation>3. Scan_Mode</translation>
        </message>
        <message>
            <source>4. GPS</source>
            <translation>4. GPS</translation>
        </message>
        <message>
            <source>5. GPS Data</source>
            <translation>5. Données GPS</translation>
        </message>
        <message>
            <source>6. Modem Test Data</source>
            <translation>6. Données test modem</translation>
        </message>
        <message>
            <source>7. Alignment test </source>
            <translation>7. Test d'alignement </translation>
        </message>
        <message>
            <source>8. Modem Firmware Upgrade</source>
            <translation>8. Mise à jour firmware modem</translation>
        </message>
        <message>
            <source>CLOSE</source>
            <translation>FERMER</translation>
        </message>
        <message>
            <source>Custom Define ?</source>
            <translation>Personnaliser ?</translation>
        </message>
        <message>
            <source>Custom Define?</source>
            <translation>Personnaliser?</translation>
        </message>
        <message>
            <source>Custom Mode</source>
            <translation>Mode personnalisé</translation>
        </message>
        <message>
            <source>DEFAULT</source>
            <translation>DÉFAUT</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Inactif</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Actif</translation>
        </message>
        <message>
            <source>GMSK</source>
            <translation>GMSK</translation>
        </message>
        <message>
            <source>Mark Disable</source>
            <translation>Mark inactif</translation>
        </message>
        <message>
            <source>Mark Enable</source>
            <translation>Mark actif</translation>
        </message>
        <message>
            <source>Muted</source>
            <translation>Muet</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Power Disable</source>
            <translation>Alim. inactive</translation>
        </message>
        <message>
            <source>Power Enable</source>
            <translation>Alim. active</translation>
        </message>
        <message>
            <source>Rx Mode</source>
            <translation>Mode Rx</translation>
        </message>
        <message>
            <source>SAVE</source>
            <translation>ENREG.</translation>
        </message>
        <message>
            <source>SET</source>
            <translation>SET</translation>
        </message>
        <message>
            <source>SET (CLOSE)</source>
            <translation>SET (FERM.)</translation>
        </message>
        <message>
            <source>SET (OPEN)</source>
            <translation>SET (OUV.)</translation>
        </message>
        <message>
            <source>Scan Delete</source>
            <translation>Effacer scan</translation>
        </message>
        <message>
            <source>Scan Start</source>
            <translation>Lancer scan</translation>
        </message>
        <message>
            <source>Scan Stop</source>
            <translation>Arrêter scan</translation>
        </message>
        <message>
            <source>Space Disable</source>
            <translation>Space inactif</translation>
        </message>
        <message>
            <source>Space Enable</source>
            <translation>Space actif</translation>
        </message>
        <message>
            <source>Tx Disable</source>
            <translation>Tx inactif</translation>
        </message>
        <message>
            <source>Tx Enable</source>
            <translation>Tx actif</translation>
        </message>
        <message>
            <source>Tx Mode</source>
            <translation>Mode Tx</translation>
        </message>
        <message>
            <source>Unmuted</source>
            <translation>Ouvert</translation>
        </message>
        <message>
            <source>Your Default Squelch Settings</source>
            <translation>Vos réglages squelch par défaut</translation>
        </message>
        <message>
            <source>dBm</source>
            <translation>dBm</translation>
        </message>
        <message>
            <source>then press  &quot; SET&quot;</source>
            <translation>puis appuyez sur  &quot; SET&quot;</translation>
        </message>
    </context>
    <context>
        <name>Template147</name>
        <message>
            <source> MODEM</source>
            <translation> MODEM</translation>
        </message>
        <message>
            <source> NO MODEM</source>
            <translation> SANS</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>SELECT MODEM CONDITION</source>
            <translation>CHOIX DE L'ÉTAT DU MODEM</translation>
        </message>
    </context>
    <context>
        <name>Template150</name>
        <message>
            <source> EEPROM MAP </source>
            <translation> CARTE EEPROM </translation>
        </message>
        <message>
            <source> MESSAGE </source>
            <translation> MESSAGE </translation>
        </message>
        <message>
            <source>CLOSE</source>
            <translation>FERMER</translation>
        </message>
        <message>
            <source>COMMUNICATION</source>
            <translation>COMMUNICATION</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>READ</source>
            <translation>LIRE</translation>
        </message>
        <message>
            <source>WRITE</source>
            <translation>ÉCRIRE</translation>
        </message>
    </context>
    <context>
        <name>Template152</name>
        <message>
            <source> # Address</source>
            <translation> # Adresse</translation>
        </message>
        <message>
            <source> # Enter Password : </source>
            <translation> # Mot de passe : </translation>
        </message>
        <message>
            <source> CHANGE EEPROM MAP</source>
            <translation> MODIFIER LA CARTE EEPROM</translation>
        </message>
        <message>
            <source> Do you want to change EEPROM map?</source>
            <translation> Voulez-vous modifier la carte EEPROM ?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>INPUT</source>
            <translation>SAISIE</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
    </context>
</TS>
